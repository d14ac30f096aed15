"""The world generator behind tools/make-world, one module per part of the world.

Core modules (listed in CORE) build today's world. Every other module in this folder is an extension:
tools/make-world imports it, in name order, and appends what it returns to the world. An extension
defines any of these functions (each optional):

    scene_objects()          -> list of top-level scene objects, appended after the core ones
    hud_children()           -> list of objects appended to the HUD canvas's children
    systems_components()     -> list of components appended to the "Systems" object
    island_objects(name)     -> list of objects appended to island set `name`'s visual group
                                (positions relative to the set's centre, as layout.ISLAND_SETS gives it)
    templates()              -> dict name -> template, written as assets/prefabs/<name>.json
    data_assets()            -> dict name -> data asset, written as assets/data/<name>.json
    patch(scene, templates)  -> edits the finished scene and template dicts in place (last resort)
    scenes(scene)            -> dict name -> further scene built from the finished one, written as
                                assets/scenes/<name>.json

Adding a module is all it takes: no core file needs an edit.
"""
import importlib
import os

CORE = ("actors", "base", "hud", "islands", "layout", "panels", "places", "scene", "templates", "workers")

HOOKS = ("scene_objects", "hud_children", "systems_components", "island_objects", "templates", "data_assets",
         "patch", "scenes")


def extensions():
    """The extension modules, imported, in name order."""
    here = os.path.dirname(os.path.abspath(__file__))
    names = sorted(f[:-3] for f in os.listdir(here)
                   if f.endswith(".py") and not f.startswith("_") and f[:-3] not in CORE)
    return [importlib.import_module(__name__ + "." + n) for n in names]


def gather(hook, *args):
    """What every extension's `hook` returns, lists joined and dicts merged (a name given twice is an error)."""
    lists, dicts = [], {}
    for m in extensions():
        f = getattr(m, hook, None)
        if f is None:
            continue
        got = f(*args)
        if isinstance(got, dict):
            for k, v in got.items():
                if k in dicts:
                    raise SystemExit("make-world: %s: %s() gives %r a second time" % (m.__name__, hook, k))
                dicts[k] = v
        elif got:
            lists.extend(got)
    return dicts if dicts else lists
