"""Guidance: the pointer arrow, the joystick and hand demonstrations, the onboarding quest chain with
its panel, the world map behind its HUD button, the info zones and panel, and the language data.

The quest chain follows the build sites in the order the chain opens them, found in the finished
scene: a site's quest is written for the island set it opens. The second scene, Tutorial.json, is the
same world with the tutorial texts in place of the quests.
"""
import copy

from .base import comp, image, label, obj, rect, stretch, vec

# What each quest says once enough is carried, by the set its site opens.
QUEST_TEXTS = {
    "IslandSet1": "Build the bridge to the Converter Island",
    "IslandSet2": "Open the Forest Island",
    "IslandSet3": "Unlock the Sawmill Island",
    "IslandSet4": "Unlock the Wood Worker Island",
    "IslandSet5": "Unlock the Stone Mine Island",
    "IslandSet6": "Unlock the Market Island",
    "IslandSet7": "Unlock the Quarry Island",
    "Bridge": "Build the great bridge",
    "IslandSet18": "Open the Treasure Island",
}
# The sets the quest chain leads to, up to the stone mine; the Stone sites beyond it, and the sites
# behind the level gate, are the player's own to find.
QUEST_SETS = ("IslandSet1", "IslandSet2", "IslandSet3", "IslandSet6", "IslandSet4", "IslandSet5")
# On the map: the main resource of each set and its short text.
MAP_PLACES = {
    "StartIsland": ("Wood", "Start"),
    "IslandSet1": ("Currency", "Converter"),
    "IslandSet2": ("Wood", "Forest"),
    "IslandSet3": ("Wood", "Sawmill"),
    "IslandSet4": ("Wood", "Workers"),
    "IslandSet5": ("Stone", "Stone Mine"),
    "IslandSet6": ("Currency", "Market"),
    "IslandSet7": ("Stone", "Quarry"),
    "IslandSet8": ("", "South"),
    "IslandSet18": ("Currency", "Treasure"),
}
# Info zones: island set, world x, z, radius, title, text.
INFO_ZONES = [
    ("StartIsland", -8, -3, 2.5, "Trees", "Walk up to a tree to chop it,\nthen over the logs to take them."),
    ("IslandSet1", 30, -6, 3.0, "Converter", "Bring <b>Wood</b> here:\ntwo logs make one coin."),
    ("IslandSet3", 2, 30, 3.0, "Sawmill", "It saws a log every few seconds:\ncome and take them."),
]
LANGUAGE = {"type": "LanguageData", "_LEVEL": "LEVEL", "_SELL_ITEMS": "SELL ITEMS", "_SELL": "SELL",
            "_SELL_ALL": "SELL ALL", "_STORAGE_IS_FULL": "STORAGE IS FULL"}

POINTER = dict(threshold=4.0, offset=(0, 3.2, 0), speed=5.0, amplitude=0.35, arrow_z=2.2)
JOYSTICK_TUTORIAL = dict(idle=3.0, kill=25.0)
MAP = dict(scale=0.45, x=-0.75, y=-2.0, tile=(200, 200))
PANEL_Y = -440  # below the resource counters (200 to 370 from the top)


# ----------------------------------------------------------------------------------------------------
# Templates and data
# ----------------------------------------------------------------------------------------------------


def templates():
    w, h = MAP["tile"]
    return {"MapElement": {"root": obj("MapElement", [
        rect(size=(w, h)),
        comp("MapElement", Image_Ground="Ground", Image_BridgeHorizontal="BridgeHorizontal",
             Image_BridgeVertical="BridgeVertical", ResourceIcon="Icon", AdditionalDescription="Text",
             LockedIslandIndicator="Locked"),
    ], children=[
        obj("Ground", [stretch(), image("RoundedRect", "#7CC36AFF")], active=False),
        obj("BridgeHorizontal", [rect(size=(w * 1.6, h * 0.3)), image("RoundedRect", "#B98A57FF")], active=False),
        obj("BridgeVertical", [rect(size=(w * 0.3, h * 1.6)), image("RoundedRect", "#B98A57FF")], active=False),
        obj("Icon", [rect(pos=(0, 20), size=(w * 0.4, h * 0.4)), image("Wood")]),
        obj("Text", [rect((0, 0), (1, 0), pos=(0, 30), size=(0, 50)), label("", 40, "#1F3A1FFF")]),
        obj("Locked", [rect(size=(w * 0.55, h * 0.55)), image("Lock", "#FFFFFFF0")], active=False),
    ])}}


def data_assets():
    return {"Language_ENG": LANGUAGE}


# ----------------------------------------------------------------------------------------------------
# The HUD
# ----------------------------------------------------------------------------------------------------


def quest_panel():
    return obj("QuestPanel", [rect((0.5, 1), pos=(0, PANEL_Y), size=(470, 118))], children=[
        obj("Back", [stretch(), image("RoundedRect", "#000000B0")]),
        obj("Icon", [rect((0, 0.5), pos=(58, 0), size=(84, 84)), image("Wood")]),
        obj("Text", [rect((0, 1), (1, 1), pos=(55, -34), size=(-130, 50)), label("", 34, autoSize=True, fontSizeMin=18)]),
        obj("BarBack", [rect((0, 0), (1, 0), pos=(55, 30), size=(-150, 30)), image("RoundedRect", "#FFFFFF40")]),
        obj("Bar", [rect((0, 0), (1, 0), pos=(55, 30), size=(-150, 30)),
                    image("RoundedRect", "#FFD54AFF", fillMethod="Horizontal", fillAmount=0)]),
        obj("Count", [rect((0, 0), (1, 0), pos=(55, 30), size=(-150, 30)), label("", 24)]),
    ])


def tutorial_panel():
    return obj("TutorialPanel", [rect((0.5, 1), pos=(0, PANEL_Y - 10), size=(500, 150))], children=[
        obj("Back", [stretch(), image("RoundedRect", "#000000B0")]),
        obj("Text", [stretch(12), label("", 32, autoSize=True, fontSizeMin=16, spriteSet=["icons/Wood.png", "icons/Currency.png", "icons/Stone.png"]
                                        + ["icons/Star.png"] * 13)]),
    ])


def map_panel():
    return obj("Map", [rect((0.5, 0.5), size=(500, 760)),
                       comp("MapOperator", scaleFactor=MAP["scale"], xOffset=MAP["x"], yOffset=MAP["y"],
                            MapElements="Tiles", playerPointer="You", playerTransform="/Player",
                            MapElementPrefab="prefabs/MapElement.json", resourcesHolder="/Systems",
                            Text_MapProgression="Share", MapProgressionProgressbar="ShareBar"),
                       comp("UpdateMapTrigger", mapOperator=".")], active=False, children=[
        obj("Back", [stretch(), image("RoundedRect", "#2E6F9EFF")]),
        obj("Tiles", [rect(pos=(0, 40), size=(0, 0))]),
        obj("You", [rect(pos=(0, 40), size=(40, 40)), image("MapMarker")]),
        obj("ShareBack", [rect((0, 0), (1, 0), pos=(0, 44), size=(-60, 34)), image("RoundedRect", "#00000060")]),
        obj("ShareBar", [rect((0, 0), (1, 0), pos=(0, 44), size=(-60, 34)),
                         image("RoundedRect", "#FFD54AFF", fillMethod="Horizontal", fillAmount=0)]),
        obj("Share", [rect((0, 0), (1, 0), pos=(0, 44), size=(-60, 34)), label("", 26)]),
        obj("Close", [rect((1, 1), pos=(-36, -36), size=(56, 56)), image("RoundedRect", "#000000A0"),
                      comp("UIswitch", gameObjectList=["/HUD/Map"]),
                      comp("UIButton", target=".:UIswitch", operation="Switch")],
            children=[obj("X", [stretch(), label("<b>X</b>", 32)])]),
    ])


def map_button():
    return obj("MapButton", [rect((1, 1), pos=(-60, -150), size=(84, 84)), image("RoundedRect", "#000000A8"),
                             comp("UIswitch", gameObjectList=["/HUD/Map"]),
                             comp("UIButton", target=".:UIswitch", operation="Switch")],
               children=[obj("Icon", [rect(size=(60, 60)), image("MapMarker")])])


def info_panel():
    return obj("InfoPanel", [rect((0.5, 0), pos=(0, 330), size=(460, 170)),
                             comp("UIinfo", UIinfoTitle="Title", UIinfoText="Text", ShowTime=0.3, ShowEase="OutBack",
                                  HideTime=0.2, HideEase="InSine")], scale=(0, 0, 0), children=[
        obj("Back", [stretch(), image("RoundedRect", "#000000C0")]),
        obj("Title", [rect((0, 1), (1, 1), pos=(0, -28), size=(-20, 40)), label("", 32, "#FFE08AFF", autoSize=True, fontSizeMin=16)]),
        obj("Text", [rect((0, 0), (1, 1), pos=(0, -18), size=(-30, -56)), label("", 24)]),
    ])


def hint_text():
    return obj("JoystickHint", [rect((0.5, 0), pos=(0, 230), size=(420, 44)),
                                label("Drag anywhere to move", 30, "#FFFFFFE0")], active=False)


def hud_children():
    return [quest_panel(), map_button(), info_panel(), hint_text(), map_panel()]


# ----------------------------------------------------------------------------------------------------
# World objects
# ----------------------------------------------------------------------------------------------------


def pointer():
    return obj("DestinationPointer", [
        comp("PlayerDestinationPointer", Player="/Player", positionOffset=vec(*POINTER["offset"]),
             directPointingDistanceTreshold=POINTER["threshold"], ArrowModel="Arrow",
             ArrowModelMovingSpeed=POINTER["speed"], ArrowModelMovingAmplitude=POINTER["amplitude"]),
    ], children=[obj("Arrow", [comp("MeshRenderer", model="pointerArrow")], pos=(0, 0.6, POINTER["arrow_z"]),
                     active=False)])


def joystick_tutorial():
    return obj("JoystickTutorial", [
        comp("UIjoystickTutorial", idleTime=JOYSTICK_TUTORIAL["idle"], JoystickDirectionIndicator="/HUD/Joystick/Knob",
             TutorialHand="/HUD/Joystick/TutorialHand", TutorialHandClicked="/HUD/Joystick/TutorialHandClicked",
             uiJoystick="/HUD/Joystick", JoystickTutorialText="/HUD/JoystickHint", Player="/Player",
             playerDestinationPointer="/DestinationPointer", objectsToInteractDetector="/Player",
             TutorialKillDistance=JOYSTICK_TUTORIAL["kill"]),
    ])


def hand_tutorial():
    # The looping hand on the ground in front of the start point, for first-level players.
    return obj("HandTutorial", [comp("HandTutorial", handPointer="Loop/Hand")], children=[
        obj("Loop", pos=(0, 0.05, -2.5), scale=1.2, children=[
            obj("Hand", [comp("SpriteRenderer", sprite="icons/TutorialHand.png")], scale=1.1)])])


def quests_object():
    # The quest list, the converter and the build sites are filled in by patch() from the scene.
    return obj("OnboardingQuests", [comp(
        "OnboardingQuests", QuestInfoUI="/HUD/QuestPanel", QuestIcon="/HUD/QuestPanel/Icon",
        Progressbar="/HUD/QuestPanel/Bar", QuestInfoText="/HUD/QuestPanel/Text",
        ProgressbarAmount="/HUD/QuestPanel/Count", playerHeldResources="/Player",
        playerDestinationPointer="/DestinationPointer", resourcesHolder="/Systems",
        newIsland="icons/NewIsland.png", convertWoodToCoins="icons/ConvertWoodToCoins.png",
        checkMark="icons/CheckMark.png", Player="/Player", objectsDynamicList="/Systems",
        PlayerLevelUI="/HUD/Level", BackpackUI="/HUD/Backpack", Map_Button_UI="/HUD/MapButton",
        touchInput="/TouchInputCamera", quests=[])])


def language():
    return obj("Language", [comp("SetupLanguage", language_ENG="data/Language_ENG.json")])


def scene_objects():
    return [pointer(), joystick_tutorial(), hand_tutorial(), quests_object(), language()]


def island_objects(name):
    # Zones are placed by world position; patch() turns that into the place within the set.
    return [obj("Info" + title, [comp("SphereCollider", isTrigger=True, radius=radius),
                                 comp("UIinfoDetector", UIinfoTitle=title, UIinfoText=text)])
            | {"_world": [x, z]}
            for (isl, x, z, radius, title, text) in INFO_ZONES if isl == name]


# ----------------------------------------------------------------------------------------------------
# Wiring against the finished scene
# ----------------------------------------------------------------------------------------------------


def _walk(o, path, out):
    p = path + "/" + o.get("name", "")
    out.append((p, o))
    for c in o.get("children", []):
        _walk(c, p, out)


def _objects(scene):
    out = []
    for o in scene["objects"]:
        _walk(o, "", out)
    return out


def _component(o, type_):
    for c in o.get("components", []):
        if c.get("type") == type_:
            return c
    return None


def _find(scene, path):
    for p, o in _objects(scene):
        if p == path:
            return o
    return None


def _recentre_sets(scene):
    """Puts each island set's root at the centre its visual group grows from, so the map draws the set
    there; the children move back so that nothing changes place in the world."""
    for o in scene["objects"]:
        kids = o.get("children", [])
        visual = next((c for c in kids if c.get("name") == o["name"] + "Visual"), None)
        if visual is None or _component(visual, "BumpUnlockedObject") is None:
            continue
        cx, cy, cz = visual.get("position", [0, 0, 0])
        for c in visual.get("children", []):
            if "_world" in c:
                x, z = c.pop("_world")
                c["position"] = vec(x - cx, 0, z - cz)
        if (cx, cz) == (0, 0) or o.get("position"):
            continue
        o["position"] = vec(cx, 0, cz)
        visual["position"] = vec(0, cy, 0)
        for c in kids:
            if c is not visual:
                x, y, z = c.get("position", [0, 0, 0])
                c["position"] = vec(x - cx, y, z - cz)


def _sets(scene):
    """Island set roots by name: (object, open at start)."""
    out = {}
    for o in scene["objects"]:
        kids = o.get("children", [])
        if any(c.get("name") == o["name"] + "Visual" for c in kids):
            out[o["name"]] = (o, o.get("active", True) is not False)
    return out


def _name_sites_apart(scene):
    """Build sites that share a name with a sibling (two on one island) are told apart by the set they
    open, so that a quest's reference names one site."""
    for _, o in _objects(scene):
        kids = o.get("children", [])
        for c in kids:
            check = _component(c, "GathererFinishCheck")
            if check and sum(1 for k in kids if k.get("name") == c.get("name")) > 1:
                c["name"] = c["name"] + "To" + check.get("GameObjectToActivate", "").lstrip("/")


def _sites(scene):
    """Build sites by the set they open: (path, object)."""
    out = {}
    for p, o in _objects(scene):
        check = _component(o, "GathererFinishCheck")
        if check is None:
            continue
        target = check.get("GameObjectToActivate", "")
        out[target.lstrip("/")] = (p, o)
    return out


def _converter(scene):
    for p, o in _objects(scene):
        if _component(o, "ResourcesConverter") is not None:
            return p
    return None


def _chain_order(sites, sets):
    """The sets in the order the chain opens them: a set's site stands on a set opened before."""
    order, opened = [], {n for n, (_, on) in sets.items() if on}
    pending = dict(sites)
    while pending:
        ready = [t for t, (p, _) in pending.items() if p.split("/")[1] in opened]
        if not ready:
            break
        ready.sort(key=lambda t: list(sites).index(t))
        t = ready[0]
        order.append(t)
        opened.add(t)
        del pending[t]
    return order


def _add_show_on_map(sets):
    for name, (o, _) in sets.items():
        resource, text = MAP_PLACES.get(name, ("", name))
        bridge = name == "Bridge"
        o.setdefault("components", []).append(comp(
            "ShowOnMap", isGround=not bridge, isBridgeHorizontal=bridge, isBridgeVertical=False,
            resourceType=resource, additionalDescription=text))


def _joystick_hands(scene):
    joystick = _find(scene, "/HUD/Joystick")
    if joystick is None:
        return
    hand = lambda name, color, active: obj(name, [rect(size=(90, 90), pivot=(0.3, 0.85)),
                                                  image("TutorialHand", color)], active=active)
    joystick.setdefault("children", []).extend([hand("TutorialHand", "#FFFFFF00", False),
                                                hand("TutorialHandClicked", "#D8D8D8FF", False)])


def _wire(scene, chain, converter, sites, sets):
    setup = _component(_find(scene, "/Systems"), "LevelSceneSetup")
    quests = _component(_find(scene, "/OnboardingQuests"), "OnboardingQuests")
    quests["quests"] = [{"description": QUEST_TEXTS.get(t, "Unlock the next island"),
                         "requiredResources": sites[t][0]} for t in chain if t in QUEST_SETS]
    if converter:
        quests["ConverterSet"] = converter
    setup["onboardingQuests"] = "/OnboardingQuests"
    mp = _component(_find(scene, "/HUD/Map"), "MapOperator")
    mp["unlockedFromStart"] = ["/" + n for n, (_, on) in sets.items() if on]
    mp["gathererFinishChecks"] = [sites[t][0] for t in chain]


def _shop_labels(scene):
    """The shop's fixed labels, where the shop panel has them: the title (the panel's own), each bar's
    sell button and the sell-all button, found by their names or by the English text they were written
    with."""
    lang = _component(_find(scene, "/Language"), "SetupLanguage")
    sells = []
    for p, o in _objects(scene):
        text = _component(o, "RichTextLabel")
        if text is None:
            continue
        n = o.get("name", "")
        said = text.get("text", "").replace("<b>", "").replace("</b>", "").strip().upper()
        if n == "SellItemsLabel" or said == LANGUAGE["_SELL_ITEMS"] or p.endswith("/ShopPanel/Title"):
            lang["_SELL_ITEMS"] = p
        elif n == "SellLabel" or said == LANGUAGE["_SELL"]:
            sells.append(p)
        elif n == "SellAllLabel" or said == LANGUAGE["_SELL_ALL"]:
            lang["_SELL_ALL"] = p
    if sells:
        lang["_SELL"] = sells


def _panels_on_top(scene):
    """The map and the info panel draw over everything else on the HUD."""
    hud = _find(scene, "/HUD")
    kids = hud.get("children", [])
    top = [c for c in kids if c.get("name") in ("InfoPanel", "Map")]
    hud["children"] = [c for c in kids if c not in top] + top


def patch(scene, templates_):
    _name_sites_apart(scene)
    _panels_on_top(scene)
    sets = _sets(scene)
    sites = _sites(scene)
    chain = _chain_order(sites, sets)
    _recentre_sets(scene)
    _add_show_on_map(sets)
    _joystick_hands(scene)
    _wire(scene, chain, _converter(scene), sites, sets)
    _shop_labels(scene)


# ----------------------------------------------------------------------------------------------------
# The tutorial scene
# ----------------------------------------------------------------------------------------------------


# What the tutorial scene's sites ask for, by the set they open: the texts send the player to a site
# only once a backpack holds what it needs (sites 3 and 7), or to fetch and sell in loads of one
# backpack, so every amount is reached within the first island's pace.
TUTORIAL_NEEDS = {"IslandSet1": 10, "IslandSet2": 10, "IslandSet3": 20, "IslandSet6": 40, "IslandSet4": 20,
                  "IslandSet5": 30, "IslandSet7": 10}
# After the last text ("explore the world") the south island opens at the next levels of play, and
# with it the texts go: its gate asks for a level a player reaches only after the quarry opens.
TUTORIAL_GATE_LEVEL = 7


def _tutorial_gate(scene):
    for _, o in _objects(scene):
        lock = _component(o, "LevelLock")
        if lock is not None and lock.get("GameObjectToUnlock") == "/IslandSet8":
            lock["requiredLevel"] = TUTORIAL_GATE_LEVEL


def _tutorial_needs(sites):
    for target, amount in TUTORIAL_NEEDS.items():
        if target not in sites:
            continue
        site = sites[target][1]
        entry = _component(site, "RequiredResources")["resources"][0]
        entry["amount"] = amount
        feedback = _find_below(site, entry["receiverAmountFeedback"] + "/Amount")
        if feedback is not None:
            _component(feedback, "RichTextLabel")["text"] = str(amount)


def _find_below(o, path):
    for part in path.split("/"):
        o = next((c for c in o.get("children", []) if c.get("name") == part), None)
        if o is None:
            return None
    return o


def tutorial_scene(main):
    """The default world with the tutorial texts instead of the quest chain."""
    scene = copy.deepcopy(main)
    scene["objects"] = [o for o in scene["objects"] if o.get("name") != "OnboardingQuests"]
    setup = _component(_find(scene, "/Systems"), "LevelSceneSetup")
    setup.pop("onboardingQuests", None)
    hud = _find(scene, "/HUD")
    hud["children"] = [c for c in hud["children"] if c.get("name") != "QuestPanel"] + [tutorial_panel()]
    sets = _sets(scene)
    sites = _sites(scene)
    _tutorial_needs(sites)
    _tutorial_gate(scene)
    fields = {"touchInput": "/TouchInputCamera", "PlayerLevelUI": "/HUD/Level", "BackpackUI": "/HUD/Backpack",
              "playerDestinationPointer": "/DestinationPointer", "Player": "/Player",
              "playerHeldResources": "/Player", "QuestInfoText": "/HUD/TutorialPanel/Text",
              "notEnoughResourcesColorHash": "#FF8A7A"}
    for n in ("IslandSet1", "IslandSet2", "IslandSet3", "IslandSet4", "IslandSet5", "IslandSet6", "IslandSet7",
              "IslandSet8", "IslandSet18", "Bridge"):
        if n in sets:
            fields[n] = "/" + n
    for k in range(1, 8):
        n = "IslandSet%d" % k
        if n in sites:
            fields[n + "RequiredResources"] = sites[n][0]
    converter = _converter(scene)
    if converter:
        fields["ConverterSet"] = converter
    scene["objects"].append(obj("OnboardingTutorial", [comp("OnboardingTutorial", **fields)]))
    return scene


def scenes(main):
    return {"Tutorial": tutorial_scene(main)}
