"""Scene-data helpers shared by every world module."""


def num(v):
    """Whole floats as ints, others rounded to 4 decimals, so the files read cleanly."""
    if isinstance(v, float):
        v = round(v, 4)
        return int(v) if v == int(v) else v
    return v


def vec(*v):
    return [num(float(c)) for c in v]


def comp(type_, **fields):
    c = {"type": type_}
    c.update(fields)
    return c


def obj(name, components=(), children=(), pos=None, rot=None, scale=None, tag=None, active=None):
    o = {"name": name}
    if tag is not None:
        o["tag"] = tag
    if active is not None:
        o["active"] = active
    if pos is not None:
        o["position"] = vec(*pos)
    if rot is not None:
        o["rotation"] = vec(*rot)
    if scale is not None:
        o["scale"] = num(float(scale)) if not isinstance(scale, (list, tuple)) else vec(*scale)
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def placed(prefab, name, pos=None, rot=None, overrides=None, scale=None):
    o = {"prefab": "prefabs/" + prefab + ".json", "name": name}
    if pos is not None:
        o["position"] = vec(*pos)
    if rot is not None:
        o["rotation"] = vec(*rot)
    if scale is not None:
        o["scale"] = vec(*scale) if isinstance(scale, (list, tuple)) else num(float(scale))
    if overrides:
        o["overrides"] = overrides
    return o


def mesh(name, model, **kw):
    return obj(name, [comp("MeshRenderer", model=model)], **kw)


def rect(anchor_min=(0.5, 0.5), anchor_max=None, pos=(0, 0), size=(100, 100), pivot=None):
    r = comp("UIRect", anchorMin=vec(*anchor_min), anchorMax=vec(*(anchor_max or anchor_min)),
             anchoredPosition=vec(*pos), sizeDelta=vec(*size))
    if pivot is not None:
        r["pivot"] = vec(*pivot)
    return r


def stretch(inset=0):
    return rect((0, 0), (1, 1), size=(-inset, -inset))


def image(sprite=None, color="#FFFFFFFF", **kw):
    i = comp("UIImage", color=color, **kw)
    if sprite:
        i["sprite"] = "icons/" + sprite + ".png"
    return i


def label(text, size, color="#FFFFFFFF", **kw):
    return comp("RichTextLabel", text=text, fontSize=size, color=color, **kw)


def sound(name, clip, volume):
    return obj(name, [comp("AudioSource", clip="sounds/" + clip + ".ogg", volume=volume)])


def cell_name(x, z):
    return "Cell_%d_%d" % (x, z)

