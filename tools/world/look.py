"""How the islands look: each island's land as one shaped piece (grass swelling past the cells into a
rounded shore, a beach sloping into the sea) in place of its square tiles, and ground dressing (bushes,
flowers, tufts, pebbles) along the shores and between the places. Nothing here has a collider."""
from .base import comp, label, mesh, obj, vec
from .layout import CONVERTER, ISLANDS

CELL = 10
PROP_MODELS = ("bush", "flowers", "grassTuft", "bushSmall", "pebbles", "flowersPink", "grassTuft", "pebbles")
RIM_STEP = 3.4      # units between props along a shore
RIM_OUT = 1.1       # how far past the cells' edge the shore props stand (outside the walkable ground)
CLEAR = 2.6         # props keep this far from anything else on the island
INNER_PROPS = 10    # tufts and flowers between the places, per island
PROP_FOOTPRINT = 3  # the culling square of one prop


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
    # The land is never culled: the culling tests points round an object's border, and the camera
    # mostly looks at the middle of an island, with every border point off screen.
    land = mesh("Land", "islandLand%dx%d" % (nx, nz), pos=(mx - cx, 0, mz - cz), rot=(0, 180 * (index % 2), 0))
    taken = positions_in(group, (cx, cz))
    props = shore_props(rect, taken, 17 + index * 101) + inner_props(rect, taken, 29 + index * 53)
    things = []
    for i, (x, z, model, turn) in enumerate(props):
        prop = mesh("Prop%d" % i, model, pos=(x - cx, 0, z - cz), rot=(0, turn, 0))
        prop["components"].append(culled(PROP_FOOTPRINT))
        things.append(prop)
    group["children"] = [land] + kept + [obj("Dressing", children=things)]


def bridge_deck(group, isl):
    """The bridge cell's sand spit becomes a plank bridge across the channel."""
    bx, bz = isl["cells"][0]
    name = "Tile_%d_%d" % (bx, bz)
    for i, o in enumerate(group.get("children", [])):
        if o.get("name") == name and o.get("prefab") == "prefabs/GroundTile.json":
            deck = mesh("BridgeDeck", "woodBridge", pos=o["position"], rot=(0, 90 if isl["bridge"] == "x" else 0, 0))
            deck["components"].append(culled(11))
            group["children"][i] = deck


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


# Places --------------------------------------------------------------------------------------------

def has(o, kind):
    return any(c.get("type") == kind for c in o.get("components", []))


def child(o, name):
    for c in o.get("children", []):
        if c.get("name") == name:
            return c
    return None


def blocker(name, size, centre, pos):
    """A solid box so the player walks round a sign instead of through it."""
    return obj(name, [comp("BoxCollider", size=vec(*size), center=vec(*centre))], pos=pos)


def dress_build_site(site):
    """A framed plot with its needs written on the board at the back, under an island icon and the
    name of what it opens."""
    model = child(site, "Model")
    model["components"][0]["model"] = "buildPlot"
    model.pop("rotation", None)
    feedback = child(site, "Feedback")
    entries = feedback.get("children", [])
    feedback["position"] = [0, 0, 1.3]
    for i, e in enumerate(entries):
        e["position"] = [0, round(1.55 + 0.22 * (len(entries) - 1) - 0.44 * i, 3), 0]
        for part in e.get("children", []):
            if part["name"] == "Amount":
                part["position"] = [0.25, 0, 0]
                part["components"][0]["fontSize"] = 36
            elif part["name"] == "Icon":
                part["position"] = [-0.45, 0, 0]
    title = child(site, "Title")
    text = title["components"][0]
    text["text"] = "<sprite=0> " + text["text"]
    text["spriteSet"] = ["icons/NewIsland.png"]
    title["position"] = [0, 2.75, 1.4]
    site["children"].append(blocker("Board", (2.3, 2.1, 0.4), (0, 1.05, 0), (0, 0, 1.55)))


def dress_gate(gate):
    """A locked arch across the way, "LEVEL N" on its lintel board."""
    display = child(gate, "LockDisplay")
    post = child(display, "Post")
    post["components"][0]["model"] = "lockedGate"
    post.pop("rotation", None)
    caption, level, title = child(display, "Caption"), child(display, "Level"), child(display, "Title")
    caption["position"] = [-0.5, 2.05, -0.2]
    caption["components"][0]["fontSize"] = 30
    level["position"] = [0.85, 2.05, -0.2]
    level["components"][0]["fontSize"] = 34
    level["components"][0]["color"] = "#FFE08AFF"
    title["position"] = [0, 3.7, 0]
    display["children"].append(blocker("Bar", (5.4, 3.0, 0.8), (0, 1.5, 0), (0, 0, 0)))


def rate_text(give, give_type, get, get_type):
    """"2 [wood] -> 1 [coin]" as a label's text and picture set."""
    return ("<b>%d</b><sprite=0> <sprite=1> <b>%d</b><sprite=2>" % (give, get),
            ["icons/%s.png" % give_type, "icons/RateArrow.png", "icons/%s.png" % get_type])


def dress_converter(conv):
    """The converter always shows its rate over the counter."""
    text, sprites = rate_text(CONVERTER["wood"], "Wood", CONVERTER["coins"], "Currency")
    conv["children"].append(obj("Rate", [label(text, 40, worldSpace=True, spriteSet=sprites)], pos=(0, 3.0, 0)))
    sign = child(conv, "Sign")
    if sign:
        sign["position"] = [0, 3.8, 0]


def shop_rates():
    """What the shop pays, from the resource catalog: units of each weighing type per coin."""
    import json
    import os
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "data", "Resources.json")
    with open(path, encoding="utf-8") as f:
        catalog = json.load(f)
    return [(r["Type"], int(round(r["exchangeFactor"]))) for r in catalog["resources"] if r.get("weighs")]


def dress_shop(shop):
    """The market shows what it pays for each type, "2 [wood] -> 1 [coin]", a line each."""
    rates = shop_rates()
    sprites = ["icons/RateArrow.png", "icons/Currency.png"] + ["icons/%s.png" % ty for ty, _ in rates]
    lines = ["<b>%d</b><sprite=%d> <sprite=0> <b>1</b><sprite=1>" % (units, 2 + i) for i, (_, units) in enumerate(rates)]
    shop["children"].append(obj("Rate", [label("\n".join(lines), 34, worldSpace=True, spriteSet=sprites)],
                                pos=(0, 2.6 + 0.25 * len(lines), 0)))
    title = child(shop, "Title")
    if title:
        title["position"] = [0, 3.4 + 0.5 * len(lines), 0]


def dress_places(o):
    if has(o, "GathererFinishCheck") and child(o, "Model") and child(o, "Feedback") and child(o, "Title"):
        dress_build_site(o)
    elif has(o, "LevelLock") and child(o, "LockDisplay"):
        dress_gate(o)
    elif has(o, "ResourcesConverter"):
        dress_converter(o)
    elif child(o, "Zone") is not None and has(child(o, "Zone"), "Shop"):
        dress_shop(o)
    for c in o.get("children", []):
        dress_places(c)


# The camera takes a short look at every island that opens during play.
UNLOCK_LOOK = dict(pullBack=18, slideShare=0.4, inTime=0.45, holdTime=1.8, outTime=0.9)


def add_unlock_look(o):
    if has(o, "BumpUnlockedObject") and not has(o, "LookWhenUnlocked"):
        o["components"].append(comp("LookWhenUnlocked"))
    for c in o.get("children", []):
        add_unlock_look(c)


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
        dress_places(o)
        add_unlock_look(o)
        if o.get("name") == "CameraRig":
            main = child(o, "MainCamera")
            if main is not None:
                main.setdefault("components", []).append(comp("UnlockCameraLook", **UNLOCK_LOOK))
        isl = by_name.get(o.get("name"))
        if not isl:
            continue
        for group in o.get("children", []):
            if group.get("name") == isl["name"] + "Visual":
                if isl.get("bridge"):
                    bridge_deck(group, isl)
                dress(group, isl, index)
                index += 1
