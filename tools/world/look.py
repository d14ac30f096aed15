"""How the islands look: each island's land as one shaped piece (grass swelling past the cells into a
rounded shore, a beach sloping into the sea) in place of its square tiles, and ground dressing (bushes,
flowers, tufts, pebbles) along the shores and between the places. Nothing here has a collider."""
from .base import comp, mesh, obj
from .layout import ISLANDS

CELL = 10
PROP_MODELS = ("bush", "flowers", "grassTuft", "bushSmall", "pebbles", "flowersPink", "grassTuft", "pebbles")
RIM_STEP = 3.4      # units between props along a shore
RIM_OUT = 1.1       # how far past the cells' edge the shore props stand (outside the walkable ground)
CLEAR = 2.6         # props keep this far from anything else on the island
INNER_PROPS = 10    # tufts and flowers between the places, per island


def land_rect(isl):
    """The land cells of an island as (x0, z0, x1, z1) cell centres when they fill a rectangle of at
    most 4 x 4 cells, or None."""
    land = isl["cells"][1:] if isl.get("bridge") else isl["cells"]
    xs = sorted({x for x, _ in land})
    zs = sorted({z for _, z in land})
    full = {(x, z) for x in xs for z in zs}
    steps_ok = all(b - a == CELL for a, b in zip(xs, xs[1:])) and all(b - a == CELL for a, b in zip(zs, zs[1:]))
    if set(land) != full or not steps_ok or len(xs) > 4 or len(zs) > 4 or not land:
        return None
    return xs[0], zs[0], xs[-1], zs[-1]


def rand(state):
    state = (state * 1103515245 + 12345) % 2147483648
    return state, (state >> 8) % 10000 / 10000.0


def culled(size):
    return comp("HideThisIfIsFarFromPlayer", ObjectVisibilityWidth=size, ObjectVisibilityHeight=size)


def positions_in(group, origin=(0, 0)):
    """World (x, z) of every object directly in an island's visual group."""
    out = []
    for o in group.get("children", []):
        p = o.get("position")
        if p:
            out.append((origin[0] + p[0], origin[1] + p[2]))
    return out


def bridge_ends():
    return [tuple(i["cells"][0]) for i in ISLANDS if i.get("bridge")]


def shore_props(rect, taken, seed):
    x0, z0, x1, z1 = rect
    lo_x, lo_z, hi_x, hi_z = x0 - CELL / 2 - RIM_OUT, z0 - CELL / 2 - RIM_OUT, x1 + CELL / 2 + RIM_OUT, z1 + CELL / 2 + RIM_OUT
    corners = [(lo_x, lo_z), (lo_x, hi_z), (hi_x, hi_z), (hi_x, lo_z)]
    ends = bridge_ends()
    state, out = seed, []
    for k in range(4):
        (ax, az), (bx, bz) = corners[k], corners[(k + 1) % 4]
        length = abs(bx - ax) + abs(bz - az)
        n = int(length / RIM_STEP)
        for i in range(1, n):
            state, r1 = rand(state)
            state, r2 = rand(state)
            t = (i + (r1 - 0.5) * 0.6) / n
            x, z = ax + (bx - ax) * t, az + (bz - az) * t
            # Clear of the bridges' ends, so the way across stays open to the eye.
            if any(abs(x - ex) < 7 and abs(z - ez) < 7 for ex, ez in ends):
                continue
            if any((x - px) ** 2 + (z - pz) ** 2 < CLEAR ** 2 for px, pz in taken):
                continue
            out.append((x, z, PROP_MODELS[int(r2 * len(PROP_MODELS)) % len(PROP_MODELS)], int(r1 * 360)))
    return out


def inner_props(rect, taken, seed):
    """Small things (tufts, flowers, pebbles) on the walkable ground, clear of the places and deposits."""
    x0, z0, x1, z1 = rect
    state, out = seed * 7 + 3, []
    for _ in range(200):
        if len(out) >= INNER_PROPS:
            break
        state, rx = rand(state)
        state, rz = rand(state)
        state, rk = rand(state)
        x = x0 - CELL / 2 + 1.5 + rx * (x1 - x0 + CELL - 3)
        z = z0 - CELL / 2 + 1.5 + rz * (z1 - z0 + CELL - 3)
        if any((x - px) ** 2 + (z - pz) ** 2 < CLEAR ** 2 for px, pz in taken + [(a, b) for a, b, _, _ in out]):
            continue
        out.append((x, z, ("grassTuft", "flowers", "pebbles", "flowersPink", "grassTuft")[int(rk * 5) % 5],
                    int(rk * 360)))
    return out


def dress(group, isl, index):
    """Puts the shaped land and the props into the island's visual group, in place of its tiles."""
    rect = land_rect(isl)
    if rect is None:
        return
    cx, cz = isl["centre"]
    x0, z0, x1, z1 = rect
    nx, nz = (x1 - x0) // CELL + 1, (z1 - z0) // CELL + 1
    mx, mz = (x0 + x1) / 2, (z0 + z1) / 2
    land_cells = {(x, z) for x in range(x0, x1 + 1, CELL) for z in range(z0, z1 + 1, CELL)}
    kids = group.get("children", [])
    tiles = {"Tile_%d_%d" % c for c in land_cells}
    kept = [o for o in kids if not (o.get("prefab") == "prefabs/GroundTile.json" and o.get("name") in tiles)]
    size = max(nx, nz) * CELL + 10
    land = mesh("Land", "islandLand%dx%d" % (nx, nz), pos=(mx - cx, 0, mz - cz), rot=(0, 180 * (index % 2), 0))
    land["components"].append(culled(size))
    taken = positions_in(group, (cx, cz))
    props = shore_props(rect, taken, 17 + index * 101) + inner_props(rect, taken, 29 + index * 53)
    things = [mesh("Prop%d" % i, model, pos=(x - cx, 0, z - cz), rot=(0, turn, 0))
              for i, (x, z, model, turn) in enumerate(props)]
    dressing = obj("Dressing", [culled(size)], things)
    group["children"] = [land] + kept + [dressing]


# "+N" captions start just above the player's head (UI units above the projected point) and rise from there.
CAPTION_OFFSET = dict(offsetVectorMin=[-30, 60], offsetVectorMax=[30, 95])
# The carried stack sits high on the back, so its top shows over the head when the player faces the camera.
STACK_BASE, STACK_STEP, STACK_BACK = 1.0, 0.17, -0.46


def lift_stack(player):
    for part in player.get("children", []):
        if part.get("name") != "Stack":
            continue
        for slot in part.get("children", []):
            i = int("".join(ch for ch in slot["name"] if ch.isdigit()) or 0)
            slot["position"] = [slot["position"][0], round(STACK_BASE + STACK_STEP * i, 4), STACK_BACK]


def patch(scene, templates):
    by_name = {i["name"]: i for i in ISLANDS}
    index = 0
    for o in scene["objects"]:
        if o.get("name") == "Systems":
            for c in o.get("components", []):
                if c.get("type") == "CaptionsSpawner":
                    c.update(CAPTION_OFFSET)
        if o.get("name") == "Player":
            lift_stack(o)
        isl = by_name.get(o.get("name"))
        if not isl:
            continue
        for group in o.get("children", []):
            if group.get("name") == isl["name"] + "Visual":
                dress(group, isl, index)
                index += 1
