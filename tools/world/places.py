"""The places of the islands where resources change hands: build sites, the converter, producers."""
from .base import comp, label, mesh, obj, vec
from .layout import CONVERTER, SAWMILL, STONE_MINE, island


def amount_feedback(type_, amount, y, scale_label=44):
    """The world-space amount label and icon of one entry of an exchange point."""
    return obj(type_, [comp("ExchangerAmountFeedback", amount="Amount", icon="Icon")], pos=(0, y, 0), children=[
        obj("Amount", [label(str(amount), scale_label, worldSpace=True)], pos=(0.4, 0, 0)),
        obj("Icon", [comp("SpriteRenderer", sprite="icons/%s.png" % type_)], pos=(-0.6, 0, 0))])


def exchange_point(entries, capacity, radius, reveal_radius, feedback_height, pivot=(0, 1.2, 0), spot=None,
                   reveal=True, **exchanger):
    """The components and children every exchange point shares: its list, the exchanger, the detector
    with its accelerating rhythm, and the labels that pop up while the player is near (the detector
    only runs then; without `reveal` the labels always show and the detector always runs). `entries` are
    (type, amount, weighs); `spot` is where characters are served."""
    resources = [{"Type": ty, "amount": amount, "receiverAmountFeedback": "Feedback/" + ty, "weighs": weighs}
                 for (ty, amount, weighs) in entries]
    components = [
        comp("RequiredResources", resources=resources, capacity=capacity),
        comp("ResourceExchanger", requiredResources=".", resourcesReceiverPivot="Pivot", **exchanger),
        comp("ResourceExchangerDetector", resourcesDetectionRadius=radius,
             heldResourcesDetectorPivot="Spot" if spot else ".", detectionDelay=0.25, detectionDelayIncrease=0.004,
             detectionDelayDecrease=0.03, resourceReceiver="."),
    ]
    if reveal:
        components += [
            comp("SphereCollider", isTrigger=True, radius=reveal_radius),
            comp("ShowExchangerFeedbackNearPlayer", exchangerFeedbacks=["Feedback"], showTime=0.3, showEase="OutBack",
                 hideTime=0.2, hideEase="InSine", resourceExchangerDetector="."),
        ]
    children = [obj("Pivot", pos=pivot),
                obj("Feedback", children=[amount_feedback(ty, amount, feedback_height + 0.7 * i)
                                          for i, (ty, amount, _) in enumerate(entries)])]
    if spot:
        children.append(obj("Spot", pos=spot))
    return components, children


def local(at, centre):
    return (at[0] - centre[0], 0, at[1] - centre[1])


def title(text, height, size=30, color="#FFE08AFF"):
    """A world-space caption that names a place, readable from afar."""
    return obj("Title", [label("<b>%s</b>" % text, size, color, worldSpace=True)], pos=(0, height, 0))


def build_site(site, centre):
    """A build site: takes what it still needs from the player and opens its island set when done. Its
    amounts always show, under the name of what it opens, so it reads from afar."""
    components, children = exchange_point([(ty, amount, True) for (ty, amount) in site["needs"]], capacity=0,
                                          radius=3, reveal_radius=4.5, feedback_height=3.2, reveal=False,
                                          isGatherer=True, receiverPlayerPrefs=".", gathererFinishCheck=".")
    components += [
        comp("ExchangerPlayerPrefs", requiredResources="."),
        comp("GathererFinishCheck", GameObjectToActivate="/" + site["opens"], requiredResources="."),
    ]
    opens = island(site["opens"])["title"]
    top = 3.2 + 0.7 * len(site["needs"]) + 0.3
    return obj("BuildSite", components, [mesh("Model", "signpost", rot=(0, 180, 0))] + children + [title(opens, top)],
               pos=local(site["at"], centre))


def pile(type_, count, model, origin, step, per_row):
    """Models that show a stored amount, filled in order."""
    ox, oy, oz = origin
    return [mesh("%s%d" % (type_, i), model, pos=(ox + step * (i % per_row), oy + 0.3 * (i // per_row), oz),
                 active=False)
            for i in range(count)]


PILE_MODELS = {"Wood": "logPiece", "Stone": "stonePiece", "Currency": "coin"}


def producer(name, model, type_, spec, centre, pile_slots=20):
    """A producing building (the sawmill, the stone mine): makes a unit every few seconds into its store,
    up to its capacity; the player takes them at the spot in front of it (west of the building)."""
    components, children = exchange_point([(type_, 0, True)], capacity=spec["capacity"], radius=2.2, reveal_radius=6,
                                          feedback_height=4.2, pivot=(-2.2, 1.0, -1.2), spot=(-3.5, 0, 0),
                                          isExchanger=True,
                                          showCapacityOnFeedback=True, receiverPlayerPrefs=".",
                                          exchangerResourceFeedback=".")
    models = ["Pile/%s%d" % (type_, i) for i in range(pile_slots)]
    components += [
        # Saved under its own name; like every producing source it starts from its authored amount.
        comp("ExchangerPlayerPrefs", uniqueIdentifier=name, requiredResources="."),
        comp("ResourceRegenerator", Type=type_, resourceRegenerationTime=spec["interval"], requiredResources=".",
             exchangerPlayerPrefs=".", resourceExchanger=".", exchangerResourceFeedback="."),
        comp("ExchangerResourceFeedback", requiredResources=".", resources=[{"Type": type_, "resourceModels": models}]),
        comp("BoxCollider", size=vec(3.2, 3, 3.2), center=vec(0, 1.5, 0)),
    ]
    children = [mesh("Model", model, rot=(0, -90, 0)),
                obj("Pile", pos=(-2.2, 0.15, -1.2),
                    children=pile(type_, pile_slots, PILE_MODELS[type_], (0, 0, 0), 0.3, 4)),
                ] + children
    return obj(name, components, children, pos=local(spec["at"], centre))


def sawmill(centre):
    return producer("Sawmill", "sawmill", "Wood", SAWMILL, centre, pile_slots=30)


def stone_mine(centre):
    return producer("StoneMine", "stoneMine", "Stone", STONE_MINE, centre, pile_slots=30)


def converter(centre):
    """The converter: Wood given at one end of the counter turns into coins at the other, a batch at a time."""
    m = CONVERTER
    wood_in, wood_children = exchange_point([("Wood", m["wood"], True)], capacity=0, radius=2.0, reveal_radius=3.5,
                                            feedback_height=3.4, isGatherer=True)
    coins_out, coin_children = exchange_point([("Currency", 0, False)], capacity=0, radius=2.0, reveal_radius=3.5,
                                              feedback_height=3.4, isExchanger=True, exchangerResourceFeedback=".")
    coins_out.append(comp("ExchangerResourceFeedback", requiredResources=".", resources=[
        {"Type": "Currency", "resourceModels": ["Pile/Currency%d" % i for i in range(10)]}]))
    coin_children.append(obj("Pile", pos=(-0.5, 1.05, 0.6), children=pile("Currency", 10, "coin", (0, 0, 0), 0.25, 5)))
    return obj("ConverterSet", [
        comp("ResourcesConverter", receiverRequiredResources="WoodIn", giverRequiredResources="CoinsOut",
             receiverAmount=m["wood"], giverAmount=m["coins"]),
        comp("BoxCollider", size=vec(3.4, 2.5, 1.6), center=vec(0, 1.25, 0)),
    ], [
        mesh("Model", "marketStall", rot=(0, -90, 0)),
        obj("WoodIn", wood_in, wood_children, pos=(-2.2, 0, 1.6)),
        obj("CoinsOut", coins_out, coin_children, pos=(-2.2, 0, -1.6)),
        # Near the counter the camera comes down for a closer look and the sign lights up.
        obj("CameraZone", [comp("BoxCollider", isTrigger=True, size=vec(4, 3, 7), center=vec(0, 1.5, 0)),
                           comp("ChangeCameraAngle", CameraTransform="/CameraRig/MainCamera",
                                cameraMoveEase="InOutSine", cameraMoveTime=0.6,
                                CameraSecondPosition=vec(0, 8.5, -12), CameraSecondAngle=vec(36, 0, 0),
                                ObjectToActivate="../Sign")], pos=(-3.5, 0, 0)),
        obj("Sign", [label("<b>WOOD TO COINS</b>", 34, "#FFE08AFF", worldSpace=True)], pos=(0, 3.6, 0), active=False),
    ], pos=local(m["at"], centre))


def stall(name, title_text, spec, centre, zone_components):
    """A stall with a trigger zone in front of it (towards the camera) where the player is served."""
    return obj(name, [comp("BoxCollider", size=vec(3.4, 2.5, 1.6), center=vec(0, 1.25, 0))], [
        mesh("Model", "marketStall", rot=(0, 180, 0)),
        title(title_text, 3.8, size=36),
        obj("Zone", [comp("BoxCollider", isTrigger=True, size=vec(3.4, 2.5, 3.0), center=vec(0, 1.25, 0))]
            + zone_components, pos=(0, 0, -2.9)),
    ], pos=local(spec["at"], centre))


def shop(centre):
    from .layout import SHOP
    from .panels import SELL_BARS
    return stall("Shop", "MARKET", SHOP, centre, [
        comp("ShowUI", shopUI="/HUD/ShopPanel", time=0.3, ease="OutBack"),
        comp("Shop", showUI=".", playersHeldResources="/Player",
             sellBars=["/HUD/ShopPanel/Bar%d" % i for i in range(SELL_BARS)]),
    ])


def upgrade_stand(centre):
    from .layout import UPGRADE_STAND
    return stall("UpgradeStand", "UPGRADES", UPGRADE_STAND, centre, [
        comp("ShowUI", shopUI="/HUD/UpgradePanel", time=0.3, ease="OutBack"),
        comp("UpgradesPlayerDetector", showUI="."),
    ])


def storage(spec, centre):
    """A workers' storage: the workers deliver into it up to its capacity, the player empties it. Its
    detector always runs, so deliveries go on while the player is away."""
    type_ = spec["type"]
    components, children = exchange_point([(type_, 0, True)], capacity=spec["capacity"], radius=2.4,
                                          reveal_radius=5, feedback_height=3.6, pivot=(0, 1.0, -1.4),
                                          spot=(0, 0, -3.2), reveal=False, isExchanger=True,
                                          showCapacityOnFeedback=True, exchangerResourceFeedback=".")
    models = ["Pile/%s%d" % (type_, i) for i in range(spec["capacity"])]
    # No solid body: workers come from every side and walk through the open shed to the spot.
    components.append(comp("ExchangerResourceFeedback", requiredResources=".",
                           resources=[{"Type": type_, "resourceModels": models}]))
    children = [mesh("Model", "storage", rot=(0, 180, 0)),
                obj("Pile", pos=(-1.2, 0.15, -1.8),
                    children=pile(type_, spec["capacity"], PILE_MODELS[type_], (0, 0, 0), 0.3, 8)),
                title("STORAGE", 4.6)] + children
    return obj(spec["name"], components, children, pos=local(spec["at"], centre))
