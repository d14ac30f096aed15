"""The scene's non-island objects: systems, analytics, sounds, input, the player and the camera."""
from .base import comp, mesh, obj, sound, vec
from .layout import CAMERA, PLAYER, RESOURCE_TYPES, TOUCH


def systems():
    return obj("Systems", [
        comp("ObjectsManager",
             UIcanvas="/HUD",
             DepositsRegenerationProgress="/HUD/DepositsRegeneration",
             ResourcesPool="/ResourcesPool",
             captionsSpawner=".",
             resourcesHolder=".",
             resourcesUI="/HUD/Counters",
             playerLevel="/HUD/Level",
             objectBump=".",
             resourcesTransferFeedback=".",
             manyResourcesCaption=".",
             customLogEventManager="/Analytics"),
        comp("ObjectsDynamicList", player="/Player"),
        comp("ObjectsDynamicListProximityCheck", objectsDynamicList="."),
        comp("DataHolder", playerSettingsData="data/PlayerSettings.json"),
        comp("ResourcesHolder", resourcesData="data/Resources.json"),
        comp("ResourcesMultipliers", multipliers=[{"Type": ty, "multiplier": 1} for ty in RESOURCE_TYPES]),
        comp("ObjectBump", bumpScale=1.25, bumpTime=0.25),
        comp("ResourcesTransferFeedback", transferTime=0.4, slopeHeight=1.5, resourcesPoolManager="/ResourcesPool"),
        comp("CaptionsSpawner", offsetVectorMin=vec(-40, 0), offsetVectorMax=vec(40, 60),
             captionsPool="/HUD/CaptionsPool", canvas="/HUD"),
        comp("ManyResourcesCaption", resourcesHolder=".", captionsSpawner=".", waitToCaptionSpawnTime=0.4,
             soundManager="/Sounds"),
        comp("LevelSceneSetup", objectsDynamicList=".", resourcesPoolManager="/ResourcesPool", upgradesManager="/Upgrades"),
    ])


def analytics():
    return obj("Analytics", [
        comp("CustomCorvidManager"),
        comp("CustomLogEventManager", customCorvidManager="."),
        comp("CorvidInit"),
        comp("CorvidLevelLog", _logLevelStart=True),
    ])


def sounds():
    steps = [sound("Step%d" % n, "Step%d" % n, 0.6) for n in range(1, 7)]
    return [
        obj("Sounds", [comp("AudioSettings"), comp("VibrationsOperator"),
                       comp("SoundManager", audioSettings=".:AudioSettings")],
            children=[sound("click", "click", 1.0), sound("bump", "bump", 1.0),
                      sound("ObjectUnlocked", "ObjectUnlocked", 1.0)] + steps),
        obj("KestrelSounds", [comp("SoundManager_Kestrel", ClickSound="Click",
                                   VictoryHighlightSound="VictoryHighlight", VictoryFanfareSound="VictoryFanfare")],
            children=[sound("Click", "click", 1.0), sound("VictoryHighlight", "VictoryHighlight", 1.0),
                      sound("VictoryFanfare", "VictoryFanfare", 1.0)]),
        # Quiet background music, looping from the start.
        obj("Music", [comp("AudioSource", clip="sounds/Music.ogg", volume=0.35, loop=True, playOnEnable=True)]),
    ]


def touch_input():
    # The pointer is read through an orthographic camera whose x and y are the screen's right and up,
    # so a drag is measured in its world units. It draws nothing.
    return obj("TouchInputCamera", [
        comp("SceneCamera", projection="Orthographic", orthographicSize=TOUCH["orthographicSize"]),
        comp("TouchInput", _touchInputCam=".", _touchInputSensitivity=TOUCH["sensitivity"],
             _objectToMove="/PlayerLookDirection/LookDirection", uIjoystick="/HUD/Joystick"),
    ], pos=(0, -100, 0))


def stack_slots(prefix, x, count):
    return [obj("%s%d" % (prefix, i), pos=(x, 0.75 + 0.16 * i, -0.42)) for i in range(count)]


# The animation states of every character (the player and the workers).
CHARACTER_STATES = [
    {"name": "Idle", "length": 1.6, "loop": True, "motion": "breathe"},
    {"name": "Walking", "length": 0.7, "loop": True, "motion": "walk"},
    {"name": "Running", "length": 0.5, "loop": True, "motion": "run"},
    # The swing: the strike at the impact, the end a little before the clip ends.
    {"name": "DepositReducing", "length": 0.6, "loop": False, "motion": "swing",
     "events": [{"time": 0.3, "functionName": "ReduceNearDeposites"},
                {"time": 0.55, "functionName": "EndReducing"}]},
]


def gathering_kit():
    """What lets a character chop and break: its tools, the one shown in the hand, the deposit
    detector and the swing. The player and the workers carry the same kit."""
    return [
        comp("CurrentTools", tools=["data/Axe.json", "data/Pickaxe.json"]),
        comp("ShowTool", ToolModels=["Hand/Axe", "Hand/Pickaxe"], hidingTime=0.6),
        comp("ObjectsToInteractDetector", depositReducing=".", movePlayer=".", showTool=".", currentTools=".",
             isPlayerCheck="."),
        comp("DepositReducing", cutTime=0.3, animationAfterCutTime=0.25, playerAnimations=".", currentTools=".",
             isPlayerCheck="."),
    ]


def player():
    p = PLAYER
    animator = comp("Animator", defaultState="Idle", states=CHARACTER_STATES)
    return obj("Player", tag="Character", pos=(0, 0, 0), components=[
        comp("IsPlayerCheck", isPlayer=True),
        comp("ResourcesPlayerPrefs"),
        comp("HeldResources", resourcesPlayerPrefs=".", backpackOperator=".", isPlayerCheck=".",
             resources=[{"Type": "Wood", "amount": 0, "weighs": True},
                        {"Type": "Stone", "amount": 0, "weighs": True},
                        {"Type": "Currency", "amount": 0, "weighs": False}]),
        comp("BackpackOperator", backpackData="data/Backpack.json", heldResources=".", backpackUI="/HUD/Backpack"),
        comp("Rigidbody", mass=p["mass"], linearDamping=p["linearDamping"],
             freezeRotationX=True, freezeRotationY=True, freezeRotationZ=True),
        comp("CapsuleCollider", radius=p["radius"], height=p["height"], center=vec(0, p["height"] / 2, 0)),
        comp("MovePlayer", lookDirection="/PlayerLookDirection/LookDirection", rotationSpeed=p["rotationSpeed"],
             rigidbody=".", touchInput="/TouchInputCamera", inputIdleTreshold=p["inputIdleTreshold"],
             moveAcceleration=p["moveAcceleration"], maxMoveSpeed=p["maxMoveSpeed"], playerAnimations=".",
             runAnimationVelocityTreshold=p["runAnimationVelocityTreshold"], isPlayerCheck="."),
        # The second controller stays parked (_canMove false): it only copies the strength.
        comp("PlayerMovement", _playerCurrentLookDirection="/PlayerLookDirection",
             _lookDirection="/PlayerLookDirection/LookDirection", _rotationSpeed=10, _touchInput="/TouchInputCamera",
             _playerAnimations=".", _canMove=False, _idleTreshold=0.1, _runTreshold=1.5, rigidbody="."),
        animator,
        comp("PlayerAnimations", _animator=".", _animationsCrossFadeTime=0.1),
        comp("PlayerWalkingSounds", movePlayer=".", timeBetweenStepsSounds=0.3),
        comp("StompingParticle", stompingParticle="Dust", movePlayer="."),
        *gathering_kit(),
        comp("CollectedResourceFeedback", resourceType="Wood", prefabScale=0.8, fillFactor=0.5,
             ResourcePrefabPlaces=["Stack/Wood%d" % i for i in range(10)], heldResources=".",
             resourcesPoolManager="/ResourcesPool", Resource_Blank="prefabs/ResourceBlank.json"),
        comp("CollectedResourceFeedback", resourceType="Stone", prefabScale=0.8, fillFactor=0.5,
             ResourcePrefabPlaces=["Stack/Stone%d" % i for i in range(10)], heldResources=".",
             resourcesPoolManager="/ResourcesPool", Resource_Blank="prefabs/ResourceBlank.json"),
    ], children=[
        mesh("Body", "character"),
        obj("Hand", pos=(0.3, 0.9, 0.25), children=[
            obj("Axe", [comp("MeshRenderer", model="axe", attachTo="RightHand")], active=False),
            obj("Pickaxe", [comp("MeshRenderer", model="pickaxe", attachTo="RightHand")], active=False)]),
        obj("Stack", children=stack_slots("Wood", -0.14, 10) + stack_slots("Stone", 0.14, 10)),
        obj("Collector", [comp("ResourcesCollector", heldResources="..", backpackOperator="..",
                               player="..", isPlayerCheck="..")], pos=(0, 1, 0)),
        # Dust that drifts at the feet while the player walks (the footsteps switch its rate).
        obj("Dust", [comp("ParticleEmitter", emissionRate=12, lifetime=0.6, startSpeed=0.6, startSize=0.3,
                          startColor="#D9C7A0C0", gravityModifier=0)], pos=(0, 0.05, -0.2)),
    ])


def look_direction():
    # The pivot follows the player without turning; the marker under it is where the drag points.
    return obj("PlayerLookDirection", [comp("PlayerLookDirectionPivotFollowsPlayer", _player="/Player")],
               children=[obj("LookDirection")])


def camera_rig():
    c = CAMERA
    return obj("CameraRig", [comp("CameraFollowsPlayer", player="/Player",
                                  speedSlider="/HUD/CameraTuning/Speed", modeSlider="/HUD/CameraTuning/Mode",
                                  debugCameraText="/HUD/CameraTuning/DebugText",
                                  modeText="/HUD/CameraTuning/ModeText"),
                             comp("SwitchToTPPcam", activationKey="t", normalCam="MainCamera", TPPcam="CloseCamera")],
               children=[
                   obj("MainCamera", [comp("SceneCamera", projection="Perspective", fieldOfView=c["fieldOfView"],
                                           farClipPlane=300)],
                       pos=c["offset"], rot=(c["pitch"], 0, 0), tag="MainCamera"),
                   # A closer view behind the player, swapped in with the key.
                   obj("CloseCamera", [comp("SceneCamera", projection="Perspective", fieldOfView=60,
                                            farClipPlane=300)],
                       pos=(0, 4.5, -7), rot=(22, 0, 0), tag="MainCamera", active=False),
               ])


def sun():
    return obj("Sun", [comp("DirectionalLight", intensity=0.8)], rot=(50, -30, 0))

