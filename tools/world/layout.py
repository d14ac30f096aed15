"""The compact description of the default world: island sets, deposits, places and tuning."""


def square(xs, zs):
    return [(x, z) for z in zs for x in xs]


def cells(xs, zs):
    return square(xs, zs)


# The island chain, in the order it opens. Each set: its ground cells (a one-cell bridge first where
# it joins the chain, `bridge` giving its axis), the centre the visual group grows from, and a title.
# The start island is open; every other set is switched off until its build site or gate opens it.
#
#              IslandSet5 ── IslandSet6 ── IslandSet4          (stone mine, market, wood workers)
#                  │             │
#              IslandSet7    IslandSet3 ── IslandSet2          (sawmill)
#                  │                           │
#                Bridge ── StartIsland ── IslandSet1           (converter)
#                              │
#                          IslandSet8 ── IslandSet18
ISLANDS = [
    dict(name="StartIsland", cells=square((-10, 0, 10), (-10, 0, 10)), centre=(0, 0), open=True,
         title="Start"),
    dict(name="IslandSet1", cells=[(20, 0)] + square((30, 40), (-10, 0, 10)), centre=(35, 0), bridge="x",
         title="Converter Island"),
    dict(name="IslandSet2", cells=[(40, 20)] + square((30, 40, 50), (30, 40)), centre=(40, 35), bridge="z",
         title="Forest Island"),
    dict(name="IslandSet3", cells=[(20, 30)] + square((0, 10), (30, 40)), centre=(5, 35), bridge="x",
         title="Sawmill Island"),
    dict(name="IslandSet6", cells=[(0, 50)] + square((-10, 0, 10), (60, 70)), centre=(0, 65), bridge="z",
         title="Market Island"),
    dict(name="IslandSet4", cells=[(20, 70)] + square((30, 40, 50), (60, 70, 80)), centre=(40, 70), bridge="x",
         title="Wood Worker Island"),
    dict(name="IslandSet5", cells=[(-20, 60)] + square((-40, -30), (50, 60, 70)), centre=(-35, 60), bridge="x",
         title="Stone Mine Island"),
    dict(name="IslandSet7", cells=[(-30, 40)] + square((-40, -30), (10, 20, 30)), centre=(-35, 20), bridge="z",
         title="Quarry Island"),
    dict(name="Bridge", cells=[(-20, 10)], centre=(-20, 10), bridge="x", title="Bridge"),
    dict(name="IslandSet8", cells=[(0, -20)] + square((-10, 0, 10), (-30, -40)), centre=(0, -35), bridge="z",
         title="South Island"),
    dict(name="IslandSet18", cells=[(20, -30)] + square((30, 40), (-30, -40)), centre=(35, -35), bridge="x",
         title="Treasure Island"),
]
ISLAND_SETS = [(i["name"], i["cells"], i["centre"], i.get("open", False)) for i in ISLANDS]


def island(name):
    for i in ISLANDS:
        if i["name"] == name:
            return i
    raise KeyError(name)


# Build sites, in the order the chain asks for them: where the site stands (world x, z, on an open
# island), what it needs and which set it opens. Sites 1, 3 and 6 take Wood, 2, 4 and 5 coins, 7 Stone.
SITES = [
    dict(island="StartIsland", at=(12.5, 0), needs=[("Wood", 10)], opens="IslandSet1"),
    dict(island="IslandSet1", at=(40, 12.5), needs=[("Currency", 10)], opens="IslandSet2"),
    dict(island="IslandSet2", at=(27.5, 30), needs=[("Wood", 30)], opens="IslandSet3"),
    dict(island="IslandSet3", at=(0, 42.5), needs=[("Wood", 60)], opens="IslandSet6"),
    dict(island="IslandSet6", at=(12.5, 70), needs=[("Currency", 60)], opens="IslandSet4"),
    dict(island="IslandSet6", at=(-12.5, 60), needs=[("Currency", 100)], opens="IslandSet5"),
    dict(island="IslandSet5", at=(-30, 47.5), needs=[("Stone", 60)], opens="IslandSet7"),
    dict(island="IslandSet7", at=(-27.5, 10), needs=[("Stone", 80), ("Wood", 80)], opens="Bridge"),
    dict(island="IslandSet8", at=(12.5, -30), needs=[("Currency", 200)], opens="IslandSet18"),
]
# The south island waits behind a level gate on the start island's south shore.
LEVEL_GATES = [dict(level=11, opens="IslandSet8", at=(0, -12.5))]

# Deposits: island set, world x, z, turn about y (and the tree's model). The ground south of the start
# point stays clear: it is the first thing the player sees. The end-to-end tests walk from the start
# straight north, west and south-west, and to the first tree: keep those lines free of deposits.
# Rocks stand only where Stone has somewhere to go (a site that needs it, the shop).
TREES = [
    ("StartIsland", -5, 5, 20, "tree"),
    ("StartIsland", -9, 9, 75, "pineTree"),
    ("StartIsland", -12.5, 4, 140, "roundTree"),
    ("StartIsland", -4, 12, 200, "tree"),
    ("StartIsland", 5, 11.5, 260, "pineTree"),
    ("StartIsland", -12, -8, 310, "roundTree"),
    ("StartIsland", 12, -10, 45, "tree"),
    ("StartIsland", 8, 6, 110, "roundTree"),
]
ROCKS = []


def scatter(name, count, keep_out, seed, margin=2.0):
    """`count` places on island `name`'s cells (its bridge left out), at least 3 units from each other
    and from every point of `keep_out` (world x, z, radius), picked by a fixed pseudo-random walk."""
    isl = island(name)
    land = isl["cells"][1:] if isl.get("bridge") else isl["cells"]
    state = seed * 2654435761 % 4294967296 or 1
    out = []
    tries = 0
    while len(out) < count and tries < 5000:
        tries += 1
        state = (state * 1103515245 + 12345) % 2147483648
        cx, cz = land[state % len(land)]
        state = (state * 1103515245 + 12345) % 2147483648
        dx = (state % 1000) / 1000.0 * (10 - 2 * margin) - (5 - margin)
        state = (state * 1103515245 + 12345) % 2147483648
        dz = (state % 1000) / 1000.0 * (10 - 2 * margin) - (5 - margin)
        x, z = round(cx + dx, 1), round(cz + dz, 1)
        if any((x - px) ** 2 + (z - pz) ** 2 < 9 for (px, pz, _) in out):
            continue
        if any((x - kx) ** 2 + (z - kz) ** 2 < r * r for (kx, kz, r) in keep_out):
            continue
        out.append((x, z, (state // 7) % 360))
    assert len(out) == count, "%s: room for only %d of %d deposits" % (name, len(out), count)
    return out


TREE_STYLES = ("tree", "pineTree", "roundTree")
TREE_HP, TREE_REGROW = 3, 12.0
ROCK_HP, ROCK_REGROW = 4, 15.0

LEVEL_XP = [0, 10, 25, 45, 70, 100, 140, 190, 250, 320, 400, 500, 620, 760, 920, 1100]
# The converter turns `wood` logs into `coins` coins: two logs a coin, the shop's rate.
CONVERTER = dict(island="IslandSet1", at=(36, -5), wood=2, coins=1)
# The producers make a unit every `interval` seconds up to `capacity` (their level-0 values; the
# upgrades raise them).
SAWMILL = dict(island="IslandSet3", at=(8, 35), interval=3.0, capacity=10)
STONE_MINE = dict(island="IslandSet5", at=(-38, 66), interval=4.0, capacity=10)
# The shop buys any weighing type at its exchange factor; the player walks into the zone in front of
# the stall. The upgrade stand sells the four upgrade lines the same way.
SHOP = dict(island="IslandSet6", at=(-3, 71))
UPGRADE_STAND = dict(island="IslandSet4", at=(33, 77))
# The workers' storages: the workers fill them up to `capacity`, the player empties them.
STORAGES = [
    dict(name="WoodStorage", island="IslandSet4", at=(44, 63), type="Wood", capacity=30),
    dict(name="StoneStorage", island="IslandSet5", at=(-31, 56), type="Stone", capacity=30),
]

# The workers: slower than the player, with a smaller backpack; the pause comes before each decision.
WORKER = dict(speed=3.5, acceleration=20.0, pause=0.4, backpack=10)

# The upgrade lines: the store key, the name, the icon, and per level its description and the price of
# the next level (the last level is final). The worker lines switch on group i at level i (`workers`
# gives the number of workers in each group); the building lines set capacity and interval.
UPGRADE_LINES = [
    dict(asset="UpgradeWoodWorkers", key="WorkerWoodLevel", name="Wood workers", icon="Worker",
         prices=[20, 40, 70], workers=[1, 2, 3, 4]),
    dict(asset="UpgradeSawmill", key="SawmillLevel", name="Sawmill", icon="Wood",
         prices=[15, 30, 60], table=[(10, 3.0), (15, 2.4), (20, 1.8), (30, 1.2)]),
    dict(asset="UpgradeStoneWorkers", key="WorkerStoneLevel", name="Stone workers", icon="Worker",
         prices=[25, 50, 80], workers=[1, 2, 3, 4]),
    dict(asset="UpgradeStoneMine", key="StoneMineLevel", name="Stone mine", icon="Stone",
         prices=[20, 40, 70], table=[(10, 4.0), (15, 3.0), (20, 2.2), (30, 1.5)]),
]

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
CAMERA = dict(offset=[0, 17, -14], pitch=40, fieldOfView=62, speed=6, mode=1)
