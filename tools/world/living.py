"""The living world and the player's panels: view culling, the sky and the sea, farm animals and a
wheat field, the settings button and panel with pause, the developer (frame-rate and quality) panel
and the hidden debug panel."""
from .base import comp, image, label, mesh, obj, placed, rect, stretch, vec
from .layout import ISLAND_SETS

GOLD = "#FFE08AFF"
PANEL = "#1B2A3AF0"
DEV_PANEL = "#141C26FF"  # opaque: the chart's mask below its baseline takes the same colour

# Footprints of the culled objects, world units along x and z (their safety margin is the factor).
FOOTPRINTS = {"GroundTile": 10, "Tree": 4, "Rock": 3}
PLACE_FOOTPRINT = 8
CULL_SAFETY = 1.25

SKY = dict(zenith="#548FEDFF", horizon="#C2E0FAFF", dynamics=0.1)
SEA = dict(shallow="#5CC7DBFF", deep="#297FBDFF", height=-0.35, centre=(5, 20), drift=(2.0, 1.5))

# Animals: template, model, how many pieces a touch gives, refill seconds, the happy sound, speeds.
ANIMALS = {
    "Sheep": dict(model="sheep", pieces=3, refill=20, sound="VictoryHighlight", pitch=1.3, accel=6, speed=1.2,
                  turn=3, radius=0.45, height=1.0, stay=(3, 7)),
    "Cow": dict(model="cow", pieces=5, refill=30, sound="VictoryHighlight", pitch=0.8, accel=5, speed=1.0,
                turn=2, radius=0.6, height=1.4, stay=(4, 9)),
    "Chicken": dict(model="chicken", pieces=1, refill=8, sound="VictoryHighlight", pitch=1.8, accel=10, speed=1.8,
                    turn=6, radius=0.25, height=0.6, stay=(1.5, 4)),
}
ANIMAL_TYPE = "Currency"  # they give coins: a small bonus for the player who walks among them

# Where they live: island, template, places (relative to the island's centre), waypoints around.
HERDS = [
    ("IslandSet1", "Cow", [(5, -8)], [(2, -10), (8, -9), (6, -5), (1, -6)]),
    ("IslandSet2", "Sheep", [(-4, 6), (2, 7)], [(-8, 4), (-2, 8), (4, 6), (8, 3), (-5, 2)]),
    ("IslandSet8", "Chicken", [(-6, 2), (-5, 4), (-7, 5)], [(-9, 1), (-4, 1), (-3, 6), (-8, 7)]),
]
# Wheat fields: island, place relative to its centre, refill seconds between pieces.
FIELDS = [("IslandSet8", (5, 3), 15)]
FIELD_TYPE = "Currency"


def button(name, target, operation, text, pos, size, anchor=(0.5, 0.5), color="#3D7BFFFF", font=24,
           argument=None):
    b = comp("UIButton", target=target, operation=operation)
    if argument is not None:
        b["argument"] = argument
    return obj(name, [rect(anchor, pos=pos, size=size), image("RoundedRect", color), b],
               children=[obj("Text", [stretch(), label("<b>%s</b>" % text, font)])])


# Culling, sky and sea -------------------------------------------------------------------------------

def systems_components():
    return [
        comp("IsItSeenByCamera"),
        comp("HideObjectsFarFromPlayer", isItSeenByCamera=".", seenByCameraSizeSafetyScaleFactor=CULL_SAFETY),
        comp("GameSettings", Settings_UI="/HUD/Settings", audioSettings="/Sounds", vibrationsOperator="/Sounds",
             BackgroundSounds="/Music"),
        comp("Pause"),
    ]


def sky_and_sea():
    cx, cz = SEA["centre"]
    return [
        # The renderer's own sky and sea give way to the scene's.
        obj("Look", [comp("SceneLook", sky=False, water=False, skyZenith=SKY["zenith"], skyHorizon=SKY["horizon"])]),
        obj("Sky", [comp("MeshRenderer", model="skyDome", material="data/SkyMaterial.json"),
                    comp("skyController", skyDynamics=SKY["dynamics"])]),
        obj("Sea", [comp("MeshRenderer", model="waterPlane", material="data/WaterMaterial.json"),
                    comp("WaterPlaneOperator", material="data/WaterMaterial.json", offsetSpeed=vec(*SEA["drift"]))],
            pos=(cx, SEA["height"], cz)),
    ]


def data_assets():
    return {
        "SkyMaterial": {"type": "Material", "shader": "Sky", "color": SKY["zenith"], "secondaryColor": SKY["horizon"]},
        "WaterMaterial": {"type": "Material", "shader": "Water", "color": SEA["shallow"],
                          "secondaryColor": SEA["deep"], "texture": "water", "transparent": False},
        # The debug panel's paint job: every surface one flat grey.
        "DebugMaterial": {"type": "Material", "shader": "Lit", "color": "#B4B8C0FF", "useVertexColor": False},
    }


# Animals and fields -----------------------------------------------------------------------------------

def animal_template(name, a):
    return {"root": obj(name, [
        comp("Rigidbody", mass=1, linearDamping=4, freezeRotationX=True, freezeRotationY=True, freezeRotationZ=True),
        comp("CapsuleCollider", radius=a["radius"], height=a["height"], center=vec(0, a["height"] / 2, 0)),
        comp("SphereCollider", isTrigger=True, radius=a["radius"] + 0.5, center=vec(0, a["height"] / 2, 0)),
        comp("Animator", defaultState="Idle", states=[{"name": "Idle", "length": 1.0, "loop": True, "motion": "breathe"},
                                                      {"name": "Walking", "length": 0.8, "loop": True, "motion": "walk"}]),
        comp("PlayerAnimations", _animator=".", _animationsCrossFadeTime=0.2),
        comp("AnimalMove", moveAcceleration=a["accel"], maxMoveSpeed=a["speed"], rotationSpeed=a["turn"],
             rigidbody=".", selectNewWaypointMinTime=a["stay"][0], selectNewWaypointMaxTime=a["stay"][1],
             playerAnimations="."),
        comp("AnimalOperator", Type=ANIMAL_TYPE, animalMove=".", animalPositiveReactionSound="Happy"),
        comp("ResourceFromPoolGetter", resourceSpawnPoint="SpawnPoint", moveResourceAfterSpawn=True),
        comp("DepositRegenerationProgression", DepositRegenerationProgressionPrefab="prefabs/RefillIndicator.json",
             UIoffset=vec(0, a["height"] + 0.9, 0)),
        comp("AnimalResourceSpawner", regenerationTime=a["refill"], resourceSpawnMultiplication=a["pieces"],
             animalResourceSpawnPoint="SpawnPoint", animalOperator=".", resourcesSpawner=".",
             depositRegenerationProgression="."),
        comp("HideThisIfIsFarFromPlayer", ObjectVisibilityWidth=3, ObjectVisibilityHeight=3),
    ], children=[
        mesh("Model", a["model"]),
        obj("Happy", [comp("AudioSource", clip="sounds/%s.ogg" % a["sound"], volume=0.7, pitch=a["pitch"])]),
        obj("SpawnPoint", pos=(0, 0.4, 0)),
    ])}


def wheat_field_template():
    stalks = []
    for i in range(6):
        for j in range(6):
            x, z = -1.5 + 0.6 * i + 0.12 * (j % 2), -1.5 + 0.6 * j
            stalks.append(obj("Stalk%d" % (6 * j + i), [
                comp("SingleWheatOperator", SingleWheatPivot="Pivot", WheatModel="Pivot/Model")],
                pos=(x, 0.06, z), children=[obj("Pivot", children=[mesh("Model", "wheatStalk")])]))
    # Beside the field a windmill turns its sails: the hub's own up axis is the axle.
    windmill = obj("Windmill", pos=(3.6, 0, 0.5), rot=(0, -90, 0), children=[
        mesh("Tower", "windmillTower"),
        obj("Hub", [comp("rotatePlatform", rotateSpeed=40)], pos=(0, 2.6, 0.9), rot=(90, 0, 0),
            children=[mesh("Sails", "windmillSails")])])
    return {"root": obj("WheatField", [
        comp("ResourceFromPoolGetter", resourceSpawnPoint="SpawnPoint", moveResourceAfterSpawn=True),
        comp("DepositRegenerationProgression", DepositRegenerationProgressionPrefab="prefabs/RefillIndicator.json",
             UIoffset=vec(0, 1.8, 0)),
        comp("ResourceGrower", Type=FIELD_TYPE, resourceFromPoolGetter=".", depositRegenerationProgression=".",
             resourceSpawnPoint="SpawnPoint"),
        comp("HideThisIfIsFarFromPlayer", ObjectVisibilityWidth=5, ObjectVisibilityHeight=5),
    ], children=[mesh("Soil", "fieldSoil"), obj("Stalks", children=stalks), windmill,
                 obj("SpawnPoint", pos=(0, 1.2, -2.6))])}


def templates():
    t = {name: animal_template(name, a) for name, a in ANIMALS.items()}
    t["WheatField"] = wheat_field_template()
    return t


def island_objects(name):
    out = []
    for (isl, kind, places, waypoints) in HERDS:
        if isl != name:
            continue
        group = kind + "Waypoints"
        # The last waypoint is never chosen: it is the pen's gate, the animals only look at it.
        out.append(obj(group, children=[obj("W%d" % i, pos=(x, 0, z)) for i, (x, z) in enumerate(waypoints)]
                       + [obj("Gate", pos=(waypoints[0][0], 0, waypoints[0][1]))]))
        for n, (x, z) in enumerate(places):
            out.append(placed(kind, "%s%d" % (kind, n + 1), pos=(x, 0, z), rot=(0, 40 * n, 0),
                              overrides={"AnimalMove": {"Waypoints": "../" + group}}))
    for n, (isl, (x, z), refill) in enumerate(FIELDS):
        if isl == name:
            out.append(placed("WheatField", "WheatField%d" % (n + 1), pos=(x, 0, z),
                              overrides={"ResourceGrower": {"regenerationTime": refill}}))
    return out


# The player's panels ----------------------------------------------------------------------------------

def switch_row(name, icon, key, y):
    """A settings switch: the row's button flips the stored "YES"/"NO" and the pill shows it."""
    return obj(name, [rect((0.5, 1), pos=(0, y), size=(320, 90)),
                      comp("ToggleSetOperator", PlayerPrefsName=key, ToggleOff="Pill/Off", ToggleOn="Pill/On"),
                      comp("UIButton", target=".:ToggleSetOperator", operation="ToggleClicked")], children=[
        obj("Icon", [rect((0, 0.5), pos=(46, 0), size=(72, 72)), image(icon)]),
        obj("Pill", [rect((1, 0.5), pos=(-74, 0), size=(128, 64))], children=[
            obj("On", [stretch(), image("SwitchOn")]),
            obj("Off", [stretch(), image("SwitchOff")], active=False)]),
    ])


def settings_panel():
    return obj("Settings", [rect(size=(360, 470))], active=False, children=[
        obj("Back", [stretch(), image("RoundedRect", PANEL)]),
        obj("Title", [rect((0.5, 1), pos=(0, -44), size=(320, 56)), label("<b>SETTINGS</b>", 38, GOLD)]),
        switch_row("Sound", "Speaker", "AudioSettings", -130),
        switch_row("Haptics", "Vibration", "HapticSettings", -230),
        button("Pause", "/Systems:Pause", "TogglePause", "PAUSE", (0, -320), (220, 64), anchor=(0.5, 1),
               color="#F28C28FF"),
        button("Close", "/Systems:GameSettings", "ToggleSettings_UI", "CLOSE", (0, 50), (220, 64), anchor=(0.5, 0),
               color="#3DBE5AFF"),
    ])


def settings_button():
    return obj("SettingsButton", [rect((1, 1), pos=(-52, -60), size=(76, 76)), image("Gear"),
                                  comp("UIButton", target="/Systems:GameSettings", operation="ToggleSettings_UI")])


CHART_COLUMNS = 48
CHART_BAR = 200  # the tallest rate a bar shows whole; the mask hides the rest below the baseline


def developer_panel():
    bars = [obj("Column%d" % i, [comp("UIRect", anchorMin=vec(0, 0), anchorMax=vec(0, 0), pivot=vec(0, 1),
                                      sizeDelta=vec(4, CHART_BAR)),
                                 image("RoundedRect", "#7ED957FF")]) for i in range(CHART_COLUMNS)]
    rates = [button("Rate%d" % r, "../..:Framerate", "SetupFramerate", "%d" % r, (-115 + 115 * k, 0), (100, 50),
                    anchor=(0.5, 0.5), argument=str(r)) for k, r in enumerate((30, 60, 120))]
    qualities = [button("Quality%d" % q, "../..:Quality", "SetQuality", name, (-115 + 115 * q, 0), (100, 50),
                        anchor=(0.5, 0.5), color="#8A5CF6FF", argument=str(q))
                 for q, name in enumerate(("LOW", "MED", "HIGH"))]
    return obj("DeveloperPanel", [
        rect((0.5, 0), pos=(0, 20), size=(370, 440), pivot=(0.5, 0)),
        comp("Framerate", _guiText="Fps", chartPoints="Chart", captionsSpawner="/Systems"),
        comp("Quality", qualityText="QualityText"),
    ], active=False, children=[
        obj("Back", [stretch(), image("RoundedRect", DEV_PANEL)]),
        obj("Title", [rect((0, 1), pos=(20, -28), size=(160, 40), pivot=(0, 0.5)), label("<b>FPS</b>", 28, GOLD)]),
        obj("Fps", [rect((1, 1), pos=(-70, -30), size=(120, 50)), label("", 40)]),
        obj("Chart", [rect((0, 1), pos=(8, -230), size=(CHART_COLUMNS * 5, 0), pivot=(0, 0))], children=bars),
        obj("ChartMask", [rect((0, 1), pos=(0, -230), size=(370, CHART_BAR), pivot=(0, 1)), image(None, DEV_PANEL)]),
        obj("Guide60", [rect((0, 1), pos=(8, -170), size=(CHART_COLUMNS * 5, 2), pivot=(0, 0.5)),
                        image("RoundedRect", "#FFFFFF55")]),
        obj("Rates", [rect((0.5, 1), pos=(0, -270), size=(350, 50))], children=rates),
        obj("QualityText", [rect((0.5, 1), pos=(0, -335), size=(350, 80)), label("", 20)]),
        obj("Qualities", [rect((0.5, 0), pos=(0, 35), size=(350, 50))], children=qualities),
    ])


def debug_panel():
    rows = [("Add100", "../..:DebugAddResources", "AddResources", "+100 EACH", "100"),
            ("Dump", "../..:DebugResourceExchangerCheck", "Check", "LOG EXCHANGERS", None),
            ("Flush", "../..:DebugSavePlayerPrefs", "SavePlayerPrefs", "SAVE NOW", None),
            ("Erase", "../..:DeletePlayerPrefs", "Delete", "ERASE SAVE", None),
            ("Paint", "../..:DebugSwitchToOneMaterial", "SwitchToOneMaterial", "ONE MATERIAL", None),
            ("Reload", "../..:ResetScene", "ResetCurrentScene", "RELOAD", None)]
    # Two columns of three, so the panel and the developer panel below it fit a small screen too.
    buttons = [button(name, target, op, text, (-80 + 160 * (k % 2), -27 - 58 * (k // 2)), (150, 50), anchor=(0.5, 1),
                      color="#C0392BFF", font=16, argument=arg) for k, (name, target, op, text, arg) in enumerate(rows)]
    return obj("DebugPanel", [
        rect((0.5, 1), pos=(0, -130), size=(340, 250), pivot=(0.5, 1)),
        comp("DebugAddResources", heldResources="/Player", resourcesUI="/HUD/Counters"),
        comp("DebugResourceExchangerCheck"),
        comp("DebugSavePlayerPrefs"),
        comp("DeletePlayerPrefs"),
        comp("DebugSwitchToOneMaterial", material="data/DebugMaterial.json"),
        comp("ResetScene", _WhiteScreenFlashTint="/HUD/WhiteFlash"),
        comp("DebugTime", DebugTimeText="Time"),
    ], active=False, children=[
        obj("Back", [stretch(), image("RoundedRect", PANEL)]),
        obj("Time", [rect((0.5, 1), pos=(0, -28), size=(300, 40)), label("0", 28, GOLD)]),
        obj("Buttons", [rect((0.5, 1), pos=(0, -56), size=(320, 180), pivot=(0.5, 1))], children=buttons),
    ])


def hud_children():
    return [
        settings_button(),
        settings_panel(),
        developer_panel(),
        debug_panel(),
        # Seventeen presses on the top-left corner reveal the debug and developer panels.
        obj("DebugSwitch", [rect((0, 1), pos=(40, -40), size=(80, 80)),
                            comp("DebugSwitch", debugSettings=["../DebugPanel", "../DeveloperPanel"]),
                            comp("UIButton", target=".:DebugSwitch", operation="Switch")]),
        obj("WhiteFlash", [stretch(), image(None, "#FFFFFF00")]),
    ]


def scene_objects():
    # The key "r" reloads the scene at any time, debug panel shown or not.
    return sky_and_sea() + [obj("Reload", [comp("ResetScene")])]


# Culling markers, spinners and the setup's reference --------------------------------------------------

def marker(size):
    return comp("HideThisIfIsFarFromPlayer", ObjectVisibilityWidth=size, ObjectVisibilityHeight=size)


def has_renderer(o):
    if any(c.get("type") == "MeshRenderer" for c in o.get("components", [])):
        return True
    return any(has_renderer(ch) for ch in o.get("children", []))


def patch(scene, templates):
    for name, size in FOOTPRINTS.items():
        if name in templates:
            templates[name]["root"].setdefault("components", []).append(marker(size))
    # The pickup models spin while they lie on the ground; the carried stacks stop their copies.
    for model in templates.get("ResourceBlank", {}).get("root", {}).get("children", []):
        model.setdefault("components", []).append(comp("ObjectRotate", _rotationVector=vec(0, 90, 0)))
    sets = {s[0] for s in ISLAND_SETS}
    for o in scene["objects"]:
        if o.get("name") == "Systems":
            for c in o["components"]:
                if c["type"] == "LevelSceneSetup":
                    c["hideObjectsFarFromPlayer"] = "."
        if o.get("name") not in sets:
            continue
        for group in o.get("children", []):
            for thing in group.get("children", []):
                if "prefab" in thing or not has_renderer(thing):
                    continue
                comps = thing.setdefault("components", [])
                if not any(c.get("type") == "HideThisIfIsFarFromPlayer" for c in comps):
                    comps.append(marker(PLACE_FOOTPRINT))
