"""The island sets and what stands on them: ground, bridges, deposits, places, gates."""
from .base import cell_name, comp, label, mesh, obj, placed, vec
from .layout import (CONVERTER, ISLANDS, LEVEL_GATES, POOL_SIZE, ROCKS, SAWMILL, SHOP, SITES, STONE_MINE, STORAGES,
                     TREE_STYLES, TREES, UPGRADE_STAND, island, scatter)
from .places import build_site, converter, local, sawmill, shop, stone_mine, storage, upgrade_stand
from .panels import line, worker_group_paths
from .workers import groups

# How many trees and rocks each later island gets, scattered clear of its places.
SCATTERED = {
    "IslandSet1": (6, 0), "IslandSet2": (12, 0), "IslandSet3": (6, 0), "IslandSet6": (6, 4),
    "IslandSet4": (14, 0), "IslandSet5": (4, 10), "IslandSet7": (6, 10), "IslandSet8": (10, 6),
    "IslandSet18": (6, 6),
}


def keep_out(name):
    """Points on island `name` that deposits stay clear of: its places, the land ends of the bridges
    that join it, and the paths onto them."""
    pts = []
    for s in SITES:
        if s["island"] == name:
            pts.append((s["at"][0], s["at"][1], 4.0))
    for g in LEVEL_GATES:
        pts.append((g["at"][0], g["at"][1], 4.0))
    for spec in (CONVERTER, SAWMILL, STONE_MINE):
        if spec["island"] == name:
            pts.append((spec["at"][0], spec["at"][1], 5.5))
            pts.append((spec["at"][0] - 3.5, spec["at"][1], 3.0))
    for spec in [SHOP, UPGRADE_STAND] + STORAGES:
        if spec["island"] == name:
            pts.append((spec["at"][0], spec["at"][1], 4.5))
            pts.append((spec["at"][0], spec["at"][1] - 3.5, 3.5))
    for other in ISLANDS:
        if other.get("bridge"):
            bx, bz = other["cells"][0]
            pts.append((bx, bz, 8.0))
    return pts


def deposits_of(name, centre):
    out = []
    trees = [(x, z, turn, style) for (set_, x, z, turn, style) in TREES if set_ == name]
    rocks = [(x, z, turn) for (set_, x, z, turn) in ROCKS if set_ == name]
    n_trees, n_rocks = SCATTERED.get(name, (0, 0))
    if n_trees or n_rocks:
        spots = scatter(name, n_trees + n_rocks, keep_out(name), seed=len(name) * 31 + ord(name[-1]))
        for i, (x, z, turn) in enumerate(spots[:n_trees]):
            trees.append((x, z, turn, TREE_STYLES[i % len(TREE_STYLES)]))
        rocks += spots[n_trees:]
    for n, (x, z, turn, style) in enumerate(trees, 1):
        ov = None
        if style != "tree":
            ov = {look + ":MeshRenderer": {"model": style} for look in ("Model/Small", "Model/Medium", "Model/Full")}
        out.append(placed("Tree", "Tree%d" % n, pos=local((x, z), centre), rot=(0, turn, 0), overrides=ov))
    for n, (x, z, turn) in enumerate(rocks, 1):
        out.append(placed("Rock", "Rock%d" % n, pos=local((x, z), centre), rot=(0, turn, 0)))
    return out


def bridge_visual(isl):
    """The bridge cell reads as a narrow sand spit between two islands."""
    bx, bz = isl["cells"][0]
    cx, cz = isl["centre"]
    scale = (0.42, 1, 1.05) if isl["bridge"] == "z" else (1.05, 1, 0.42)
    return placed("GroundTile", "Tile_%d_%d" % (bx, bz), pos=(bx - cx, 0, bz - cz), scale=scale)


def bridge_rails(isl):
    """Walls along both sides of the bridge keep walkers on the spit."""
    bx, bz = isl["cells"][0]
    if isl["bridge"] == "z":
        walls = [((bx - 2.6, 1, bz), (0.4, 2, 10)), ((bx + 2.6, 1, bz), (0.4, 2, 10))]
    else:
        walls = [((bx, 1, bz - 2.6), (10, 2, 0.4)), ((bx, 1, bz + 2.6), (10, 2, 0.4))]
    return [obj("Rail%d" % i, [comp("BoxCollider", size=vec(*size))], pos=pos) for i, (pos, size) in enumerate(walls)]


def island_set(name, cells, centre, open_):
    isl = island(name)
    cx, cz = centre
    ground = [placed("GroundChunk", cell_name(x, z), pos=(x, 0, z)) for (x, z) in cells]
    land = cells
    visual = []
    if isl.get("bridge"):
        land = cells[1:]
        ground += bridge_rails(isl)
        visual.append(bridge_visual(isl))
    visual += [placed("GroundTile", "Tile_%d_%d" % (x, z), pos=(x - cx, 0, z - cz)) for (x, z) in land]
    visual += deposits_of(name, centre)
    for s in SITES:
        if s["island"] == name:
            visual.append(build_site(s, centre))
    if SAWMILL["island"] == name:
        visual.append(sawmill(centre))
    if STONE_MINE["island"] == name:
        visual.append(stone_mine(centre))
    if CONVERTER["island"] == name:
        visual.append(converter(centre))
    if SHOP["island"] == name:
        visual.append(shop(centre))
    if UPGRADE_STAND["island"] == name:
        visual.append(upgrade_stand(centre))
    for spec in STORAGES:
        if spec["island"] == name:
            visual.append(storage(spec, centre))
    components = [] if open_ else [comp("LogUnlockedEvent", gameObjectToLogName=".")]
    children = [obj("Ground", children=ground),
                obj(name + "Visual", [comp("BumpUnlockedObject")], pos=(cx, 0, cz), children=visual)]
    groups = workers_of(name)
    if groups:
        children.append(obj("Workers", children=groups))
    return obj(name, components, active=None if open_ else False, children=children)


def workers_of(name):
    """The worker groups that live on island set `name`: one group per upgrade level, all switched off
    here; the upgrade pass switches on the group of the bought level."""
    out = []
    for kind, key in (("Wood", "WorkerWoodLevel"), ("Stone", "WorkerStoneLevel")):
        paths = worker_group_paths(kind)
        if paths and paths[0].split("/")[1] == name:
            out += groups(kind, line(key)["workers"])
    return out


def gates():
    out = []
    for g in LEVEL_GATES:
        x, z = g["at"]
        out.append(obj("LevelGate%d" % g["level"], [comp("LevelLock", requiredLevel=g["level"],
                                                         requiredLevelText="LockDisplay/Level",
                                                         LevelLockFeedback="LockDisplay",
                                                         GameObjectToUnlock="/" + g["opens"])],
                       pos=(x, 0, z), children=[obj("LockDisplay", children=[
                           mesh("Post", "signpost", rot=(0, 180, 0)),
                           obj("Caption", [label("<b>LEVEL</b>", 30, "#FFE08AFF", worldSpace=True)], pos=(0, 3.3, 0)),
                           obj("Level", [label(str(g["level"]), 52, worldSpace=True)], pos=(0, 2.6, 0)),
                           obj("Title", [label("<b>%s</b>" % island(g["opens"])["title"], 30, "#FFE08AFF",
                                               worldSpace=True)], pos=(0, 4.1, 0)),
                       ])]))
    return obj("Gates", children=out)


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

