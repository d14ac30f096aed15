"""The island sets and what stands on them: deposits, exchange points, the sawmill, the market, gates."""
from .base import cell_name, comp, label, mesh, obj, placed, vec
from .layout import BUILD_SITE, LEVEL_GATE, MARKET, POOL_SIZE, ROCKS, SAWMILL, TREES


def deposits_of(island, centre):
    cx, cz = centre
    out = []
    n = 0
    for (set_, x, z, turn, style) in TREES:
        if set_ != island:
            continue
        n += 1
        ov = None
        if style != "tree":
            ov = {look + ":MeshRenderer": {"model": style} for look in ("Model/Small", "Model/Medium", "Model/Full")}
        out.append(placed("Tree", "Tree%d" % n, pos=(x - cx, 0, z - cz), rot=(0, turn, 0), overrides=ov))
    n = 0
    for (set_, x, z, turn) in ROCKS:
        if set_ != island:
            continue
        n += 1
        out.append(placed("Rock", "Rock%d" % n, pos=(x - cx, 0, z - cz), rot=(0, turn, 0)))
    return out


def amount_feedback(type_, amount, y, scale_label=44):
    """The world-space amount label and icon of one entry of an exchange point."""
    return obj(type_, [comp("ExchangerAmountFeedback", amount="Amount", icon="Icon")], pos=(0, y, 0), children=[
        obj("Amount", [label(str(amount), scale_label, worldSpace=True)], pos=(0.4, 0, 0)),
        obj("Icon", [comp("SpriteRenderer", sprite="icons/%s.png" % type_)], pos=(-0.6, 0, 0))])


def exchange_point(entries, capacity, radius, reveal_radius, feedback_height, pivot=(0, 1.2, 0), spot=None,
                   **exchanger):
    """The components and children every exchange point shares: its list, the exchanger, the detector
    with its accelerating rhythm, and the labels that pop up while the player is near (the detector
    only runs then). `entries` are (type, amount, weighs); `spot` is where the player is served."""
    resources = [{"Type": ty, "amount": amount, "receiverAmountFeedback": "Feedback/" + ty, "weighs": weighs}
                 for (ty, amount, weighs) in entries]
    components = [
        comp("RequiredResources", resources=resources, capacity=capacity),
        comp("ResourceExchanger", requiredResources=".", resourcesReceiverPivot="Pivot", **exchanger),
        comp("ResourceExchangerDetector", resourcesDetectionRadius=radius,
             heldResourcesDetectorPivot="Spot" if spot else ".", detectionDelay=0.25, detectionDelayIncrease=0.004,
             detectionDelayDecrease=0.03, resourceReceiver="."),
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


def build_site(site, centre):
    """A build site: takes what it still needs from the player and opens its island set when done."""
    cx, cz = centre
    x, z = site["at"]
    components, children = exchange_point([(ty, amount, True) for (ty, amount) in site["needs"]], capacity=0,
                                          radius=3, reveal_radius=4.5, feedback_height=3.7,
                                          isGatherer=True, receiverPlayerPrefs=".", gathererFinishCheck=".")
    components += [
        comp("ExchangerPlayerPrefs", requiredResources="."),
        comp("GathererFinishCheck", GameObjectToActivate="/" + site["opens"], requiredResources="."),
    ]
    return obj("BuildSite", components, [mesh("Model", "signpost", rot=(0, 180, 0))] + children, pos=(x - cx, 0, z - cz))


def pile(type_, count, model, origin, step, per_row):
    """Models that show a stored amount, filled in order."""
    ox, oy, oz = origin
    return [mesh("%s%d" % (type_, i), model, pos=(ox + step * (i % per_row), oy + 0.3 * (i // per_row), oz),
                 active=False)
            for i in range(count)]


def sawmill(centre):
    """The sawmill saws a log every few seconds into its store, up to its capacity; the player takes them."""
    s = SAWMILL
    cx, cz = centre
    x, z = s["at"]
    components, children = exchange_point([("Wood", 0, True)], capacity=s["capacity"], radius=2.2, reveal_radius=6,
                                          feedback_height=4.2, pivot=(-2.2, 1.0, -1.2), spot=(-3.5, 0, 0),
                                          isExchanger=True,
                                          showCapacityOnFeedback=True, receiverPlayerPrefs=".",
                                          exchangerResourceFeedback=".")
    logs = ["Pile/Wood%d" % i for i in range(s["capacity"])]
    components += [
        # Saved under its own name; like every producing source it starts from its authored amount.
        comp("ExchangerPlayerPrefs", uniqueIdentifier="Sawmill", requiredResources="."),
        comp("ResourceRegenerator", Type="Wood", resourceRegenerationTime=s["interval"], requiredResources=".",
             exchangerPlayerPrefs=".", resourceExchanger=".", exchangerResourceFeedback="."),
        comp("ExchangerResourceFeedback", requiredResources=".", resources=[{"Type": "Wood", "resourceModels": logs}]),
        comp("BoxCollider", size=vec(3.2, 3, 3.2), center=vec(0, 1.5, 0)),
    ]
    children = [mesh("Model", "sawmill", rot=(0, -90, 0)),
                obj("Pile", pos=(-2.2, 0.15, -1.2), children=pile("Wood", s["capacity"], "logPiece", (0, 0, 0), 0.0, 1)),
                ] + children
    return obj("Sawmill", components, children, pos=(x - cx, 0, z - cz))


def market(centre):
    """The converter: Wood given at one end of the counter turns into coins at the other, a batch at a time."""
    m = MARKET
    cx, cz = centre
    x, z = m["at"]
    wood_in, wood_children = exchange_point([("Wood", m["wood"], True)], capacity=0, radius=2.0, reveal_radius=3.5,
                                            feedback_height=3.4, isGatherer=True)
    coins_out, coin_children = exchange_point([("Currency", 0, False)], capacity=0, radius=2.0, reveal_radius=3.5,
                                              feedback_height=3.4, isExchanger=True, exchangerResourceFeedback=".")
    coins_out.append(comp("ExchangerResourceFeedback", requiredResources=".", resources=[
        {"Type": "Currency", "resourceModels": ["Pile/Currency%d" % i for i in range(10)]}]))
    coin_children.append(obj("Pile", pos=(-0.5, 1.05, 0.6), children=pile("Currency", 10, "coin", (0, 0, 0), 0.25, 5)))
    return obj("Market", [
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
        obj("Sign", [label("<b>MARKET</b>", 34, "#FFE08AFF", worldSpace=True)], pos=(0, 3.6, 0), active=False),
    ], pos=(x - cx, 0, z - cz))


def bridge_wall():
    # Holds the player on the bridge for the first second after the island appears, then goes once
    # ground lies under both ends.
    return obj("BridgeWall", [comp("BoxCollider", size=vec(10, 4, 0.5)),
                              comp("InvisibleWall", groundCheck1="Check1", groundCheck2="Check2")],
               pos=(0, 2, -5), children=[obj("Check1", pos=(0, -1, -1)), obj("Check2", pos=(0, -1, 1))])


def island_set(name, cells, centre, open_):
    cx, cz = centre
    ground = [placed("GroundChunk", cell_name(x, z), pos=(x, 0, z)) for (x, z) in cells]
    visual = [placed("GroundTile", "Tile_%d_%d" % (x, z), pos=(x - cx, 0, z - cz)) for (x, z) in cells]
    visual += deposits_of(name, centre)
    if BUILD_SITE["island"] == name:
        visual.append(build_site(BUILD_SITE, centre))
    if SAWMILL["island"] == name:
        visual.append(sawmill(centre))
    if MARKET["island"] == name:
        visual.append(market(centre))
    if name == LEVEL_GATE["opens"]:
        visual.append(bridge_wall())
    components = [] if open_ else [comp("LogUnlockedEvent", gameObjectToLogName=".")]
    return obj(name, components, active=None if open_ else False, children=[
        obj("Ground", children=ground),
        obj(name + "Visual", [comp("BumpUnlockedObject")], pos=(cx, 0, cz), children=visual),
    ])


def gates():
    g = LEVEL_GATE
    x, z = g["at"]
    return obj("Gates", children=[
        obj("LevelGate%d" % g["level"], [comp("LevelLock", requiredLevel=g["level"],
                                              requiredLevelText="LockDisplay/Level",
                                              LevelLockFeedback="LockDisplay", GameObjectToUnlock="/" + g["opens"])],
            pos=(x, 0, z), children=[obj("LockDisplay", children=[
                mesh("Post", "signpost", rot=(0, 180, 0)),
                obj("Caption", [label("<b>LEVEL</b>", 30, "#FFE08AFF", worldSpace=True)], pos=(0, 3.3, 0)),
                obj("Level", [label(str(g["level"]), 52, worldSpace=True)], pos=(0, 2.6, 0)),
            ])])])


def move_blocker():
    offsets = [("Central", 0, 0), ("N", 0, 10), ("S", 0, -10), ("W", -10, 0), ("E", 10, 0),
               ("NW", -10, 10), ("NE", 10, 10), ("SW", -10, -10), ("SE", 10, -10)]
    fields = {"playerTransform": "/Player"}
    pieces = []
    for (n, x, z) in offsets:
        fields["MoveBlocker_" + n] = "MoveBlocker_" + n
        pieces.append(placed("BlockingPiece", "MoveBlocker_" + n, pos=(x, 0, z)))
    return obj("MoveBlocker", [comp("MoveBlocker", **fields)], children=pieces)


def resources_pool():
    return [
        obj("ResourcesPool", [comp("ResourcesPoolManager", BlankResourcePrefab="prefabs/ResourceBlank.json",
                                   resourcesPoolSize=POOL_SIZE, resourcesMultipliers="/Systems",
                                   tempResourcesParent="/ResourcesInUse")]),
        obj("ResourcesInUse"),
    ]

