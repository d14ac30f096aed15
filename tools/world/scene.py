"""Puts the world together and writes it."""
import json
import os
import sys

from . import gather, extensions
from .actors import analytics, camera_rig, look_direction, player, sounds, sun, systems, touch_input
from .hud import hud
from .islands import gates, island_set, move_blocker, resources_pool
from .layout import ISLAND_SETS
from .panels import hud_panels, upgrade_assets, upgrades_manager
from .workers import worker_template
from .layout import WORKER
from . import templates as core_templates

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "assets")


def scene():
    sys_ = systems()
    sys_["components"] += gather("systems_components")
    objects = [sys_, analytics()] + sounds() + [touch_input(), player(), look_direction(), camera_rig(), sun()]
    for s in ISLAND_SETS:
        o = island_set(*s)
        extra = gather("island_objects", s[0])
        if extra:
            o["children"][1].setdefault("children", []).extend(extra)
        objects.append(o)
    h = hud()
    h["children"] += hud_panels() + gather("hud_children")
    objects += [gates(), move_blocker(), upgrades_manager()] + resources_pool() + [h]
    objects += gather("scene_objects")
    return {"objects": objects}


def data_assets():
    d = {
        "Axe": {"type": "ToolData", "toolName": "Axe", "Type": "Wood", "depositReducingStrength": 1,
                "description": "Fells a tree one chip at a time."},
        "Pickaxe": {"type": "ToolData", "toolName": "Pickaxe", "Type": "Stone", "depositReducingStrength": 1,
                    "description": "Breaks stone off a rock."},
    }
    d.update(upgrade_assets())
    d["WorkerBackpack"] = {"type": "BackpackData", "capacity": WORKER["backpack"]}
    return merged("data_assets", d)


def merged(hook, core):
    extra = gather(hook) or {}
    for k in extra:
        if k in core:
            raise SystemExit("make-world: an extension's %s() gives %r, which the core world already has" % (hook, k))
    core.update(extra)
    return core


def text_of(value):
    return json.dumps(value, indent=2, ensure_ascii=False) + "\n"


def outputs():
    sc = scene()
    core = core_templates.templates()
    core["Worker"] = worker_template()
    tp = merged("templates", core)
    for m in extensions():
        if hasattr(m, "patch"):
            m.patch(sc, tp)
    files = {os.path.join("scenes", "Main.json"): text_of(sc)}
    for m in extensions():
        if hasattr(m, "scenes"):
            for name, other in m.scenes(sc).items():
                files[os.path.join("scenes", name + ".json")] = text_of(other)
    for name, t in tp.items():
        files[os.path.join("prefabs", name + ".json")] = text_of(t)
    for name, d in data_assets().items():
        files[os.path.join("data", name + ".json")] = text_of(d)
    return files


def main(argv):
    check = "--check" in argv[1:]
    unknown = [a for a in argv[1:] if a != "--check"]
    if unknown:
        sys.stderr.write("make-world: unknown argument %s (use --check or nothing)\n" % unknown[0])
        return 2
    stale = []
    for rel, text in sorted(outputs().items()):
        path = os.path.join(ASSETS, rel)
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                old = f.read()
        if old == text:
            continue
        stale.append(rel)
        if not check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if check:
        for rel in stale:
            print("make-world: out of date: assets/" + rel)
        return 1 if stale else 0
    for rel in stale:
        print("make-world: wrote assets/" + rel)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
