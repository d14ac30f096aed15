"""The compact description of the default world: island sets, deposits, places and tuning."""


def square(xs, zs):
    return [(x, z) for z in zs for x in xs]


# name, ground cells, centre (the visual group grows from here), open at start
ISLAND_SETS = [
    ("IslandSet1", square((-10, 0, 10), (-10, 0, 10)), (0, 0), True),
    # north, behind the level gate: a land bridge and a 3 x 2 island
    ("IslandSet2", [(0, 20)] + square((-10, 0, 10), (30, 40)), (0, 30), False),
    # east, behind the build site: a land bridge and a 2 x 3 island
    ("IslandSet3", [(20, 0)] + square((30, 40), (-10, 0, 10)), (30, 0), False),
]

# Deposits: island set, world x, z, turn about y (and the tree's model). The ground south of the start
# point stays clear: it is the first thing the player sees. The end-to-end tests walk from the start
# straight north, west and south-west, and to the first tree: keep those lines free of deposits.
TREES = [
    ("IslandSet1", -5, 5, 20, "tree"),
    ("IslandSet1", -9, 9, 75, "pineTree"),
    ("IslandSet1", -12.5, 4, 140, "roundTree"),
    ("IslandSet1", -4, 12, 200, "tree"),
    ("IslandSet1", 5, 11.5, 260, "pineTree"),
    ("IslandSet1", -12, -8, 310, "roundTree"),
    ("IslandSet1", 12, -10, 45, "tree"),
    ("IslandSet2", -11, 32, 10, "pineTree"),
    ("IslandSet2", -6, 38, 100, "pineTree"),
    ("IslandSet2", 4, 42, 190, "roundTree"),
    ("IslandSet2", 10, 33, 280, "tree"),
    ("IslandSet2", -2, 44, 330, "pineTree"),
    ("IslandSet3", 42, 11, 60, "roundTree"),
]
ROCKS = [
    ("IslandSet1", 7, 5, 0),
    ("IslandSet1", 10.5, 9.5, 70),
    ("IslandSet1", -13, -4, 150),
    ("IslandSet2", 8, 43, 30),
    ("IslandSet2", -10, 43, 200),
    ("IslandSet3", 43, -11, 120),
    ("IslandSet3", 27, 10, 240),
]

TREE_HP, TREE_REGROW = 3, 12.0
ROCK_HP, ROCK_REGROW = 4, 15.0

LEVEL_XP = [0, 10, 25, 45, 70, 100, 140, 190, 250, 320, 400, 500, 620, 760, 920, 1100]
LEVEL_GATE = dict(level=2, opens="IslandSet2", at=(0, 13.5))
BUILD_SITE = dict(island="IslandSet1", at=(12.5, 0), needs=[("Wood", 10)], opens="IslandSet3")
# The sawmill makes a log every `interval` seconds up to `capacity`; the market turns `wood` logs into
# `coins` coins.
SAWMILL = dict(island="IslandSet3", at=(38, 6), interval=3.0, capacity=10)
MARKET = dict(island="IslandSet3", at=(38, -6), wood=5, coins=10)

RESOURCE_TYPES = ["Wood", "Stone", "Currency"]
PIECE_MODELS = {"Wood": "logPiece", "Stone": "stonePiece", "Currency": "coin"}
POOL_SIZE = 60
CAPTIONS = 12

# The player's tuning (the end-to-end tests read these back from the scene).
PLAYER = dict(
    rotationSpeed=8.0, inputIdleTreshold=0.1, moveAcceleration=30.0, maxMoveSpeed=5.0,
    runAnimationVelocityTreshold=0.5, mass=1.0, linearDamping=6.0, radius=0.4, height=1.8,
)
TOUCH = dict(sensitivity=1.0, orthographicSize=5.0)

# The follow camera: a rig on the player and the camera at a fixed offset and pitch, wide enough to
# show sky above the island in a portrait screen.
CAMERA = dict(offset=[0, 11.6, -17], pitch=32, fieldOfView=70, speed=6, mode=1)
