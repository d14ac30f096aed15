"""The HUD canvas."""
from .base import comp, image, label, obj, placed, rect, stretch, vec
from .layout import CAMERA, CAPTIONS, LEVEL_XP, RESOURCE_TYPES


def hud():
    level = obj("Level", [
        rect((0.5, 1), pos=(20, -72), size=(260, 34)),
        comp("PlayerLevel", PlayerLevelText="Badge/Number", XPprogression="Progress", XPprogressbar="Bar",
             XPincreaseAmount=1, levelXPrequirements=LEVEL_XP, customLogEventManager="/Analytics"),
    ], children=[
        obj("Back", [stretch(), image("RoundedRect", "#000000A8")]),
        obj("Bar", [stretch(8), image("RoundedRect", "#5AB4FFFF", fillMethod="Horizontal", fillAmount=0)]),
        obj("Progress", [stretch(), label("0/%d" % LEVEL_XP[1], 24, autoSize=True)]),
        obj("Badge", [rect((0, 0.5), pos=(-26, 0), size=(64, 64)), image("LevelBadge")], children=[
            obj("Number", [stretch(), label("1", 30)])]),
    ])
    counters = obj("Counters", [
        rect((0, 1), pos=(16, -200), size=(150, 180), pivot=(0, 1)),
        comp("ResourcesUI", ResourceUIs=["Slot%d" % i for i in range(len(RESOURCE_TYPES))], heldResources="/Player",
             resourcesHolder="/Systems", objectBump="/Systems"),
    ], children=[placed("CounterSlot", "Slot%d" % i, overrides={"UIRect": {"anchoredPosition": vec(0, -60 * i)}})
                 for i in range(len(RESOURCE_TYPES))])
    backpack = obj("Backpack", [
        rect((0.5, 1), pos=(0, -150), size=(300, 44)),
        comp("pulsingObject"),
        comp("BackpackUI", backpackUItext="Label", backpackpProgressbar="Bar", backpackFullColor="#FF5A4AFF",
             defaultFontColor="#7ED957FF", _pulsingObject="."),
    ], children=[
        obj("Back", [stretch(), image("RoundedRect", "#000000A8")]),
        obj("Bar", [stretch(8), image("RoundedRect", "#7ED957FF", fillMethod="Horizontal", fillAmount=0)]),
        obj("Label", [rect((0, 0), (1, 1), pos=(14, 0), size=(-52, 0)), label("0/20", 30, autoSize=True)]),
        obj("Icon", [rect((0, 0.5), pos=(-22, 0), size=(60, 60)), image("Backpack")]),
    ])
    # The ring and the knob share the joystick's centre as their frame: both rest at (0, 0).
    joystick = obj("Joystick", [
        rect((0.5, 0), pos=(0, 100), size=(0, 0)),
        comp("UIjoystick", _UIjoystick="Ring", _joystickDirectionIndicator="Knob", _maxJoystickMagnitude=55,
             _joystickSensitivity=1, inputTimeRequiredToShowUIjoystick=0.15),
    ], children=[
        obj("Ring", [rect(size=(150, 150)), image("JoystickRing", "#FFFFFFB0")]),
        obj("Knob", [rect(size=(70, 70)), image("JoystickKnob", "#FFFFFFE0")]),
    ])
    tuning = obj("CameraTuning", [rect((0, 0), pos=(20, 300), size=(260, 160), pivot=(0, 0))], active=False,
                 children=[
                     obj("Speed", [rect((0, 1), (1, 1), pos=(0, -20), size=(0, 30)),
                                   comp("UISlider", value=CAMERA["speed"], minValue=0, maxValue=20)]),
                     obj("Mode", [rect((0, 1), (1, 1), pos=(0, -60), size=(0, 30)),
                                  comp("UISlider", value=CAMERA["mode"], minValue=0, maxValue=8, wholeNumbers=True)]),
                     obj("DebugText", [rect((0, 0), (1, 0), pos=(0, 50), size=(0, 40)), label("", 20)]),
                     obj("ModeText", [rect((0, 0), (1, 0), pos=(0, 15), size=(0, 30)), label("", 18)]),
                 ])
    # The HUD is laid out for a 540 x 1170 screen and scaled to the width of the real one.
    return obj("HUD", [stretch(), comp("UICanvasScaler", referenceResolution=vec(540, 1170), matchWidthOrHeight=0)], children=[
        obj("DepositsRegeneration", [stretch()]),
        obj("CaptionsPool", [stretch()], children=[placed("Caption", "Caption%d" % i) for i in range(CAPTIONS)]),
        counters, level, backpack, joystick, tuning,
    ])

