"""The shop's and the upgrade stand's HUD panels, the upgrade lines and the upgrade manager."""
from .base import comp, image, label, obj, rect, stretch, vec
from .layout import SAWMILL, SHOP, STONE_MINE, STORAGES, UPGRADE_LINES, UPGRADE_STAND

SELL_BARS = 2  # one per weighing type the player can carry: Wood, Stone
GOLD = "#FFE08AFF"


def button(name, target, operation, text, color, pos, size, anchor=(1, 0.5), font=28):
    return obj(name, [rect(anchor, pos=pos, size=size), image("RoundedRect", color),
                      comp("UIButton", target=target, operation=operation)],
               children=[obj("Text", [stretch(), label("<b>%s</b>" % text, font)])])


def panel_back(title):
    return [obj("Back", [stretch(), image("RoundedRect", "#1B2A3AE6")]),
            obj("Title", [rect((0.5, 1), pos=(0, -38), size=(480, 56)), label("<b>%s</b>" % title, 38, GOLD)])]


def sell_bar(i):
    return obj("Bar%d" % i, [
        rect((0.5, 1), pos=(0, -112 - 92 * i), size=(470, 82)),
        comp("SellBar", resourceIcon="Icon", resourceText="Amount", coinText="Coins"),
    ], active=False, children=[
        obj("Back", [stretch(), image("RoundedRect", "#FFFFFF26")]),
        obj("Icon", [rect((0, 0.5), pos=(48, 0), size=(60, 60)), image("Wood")]),
        obj("Amount", [rect((0, 0.5), pos=(128, 0), size=(90, 60)), label("0", 36)]),
        obj("For", [rect((0, 0.5), pos=(186, 0), size=(40, 40)), label("=", 34, GOLD)]),
        obj("CoinIcon", [rect((0, 0.5), pos=(236, 0), size=(46, 46)), image("Currency")]),
        obj("Coins", [rect((0, 0.5), pos=(300, 0), size=(80, 60)), label("0", 36)]),
        button("Sell", "..:SellBar", "Sell", "SELL", "#7ED957FF", pos=(-62, 0), size=(104, 60)),
    ])


def shop_path():
    return "/%s/%sVisual/Shop/Zone" % (SHOP["island"], SHOP["island"])


def shop_panel():
    """Pops up while the player stands in the shop's zone: a bar per carried weighing type and sell-all."""
    return obj("ShopPanel", [rect((0.5, 0), pos=(0, 175), size=(500, 92 * SELL_BARS + 190), pivot=(0.5, 0))],
               scale=0, children=panel_back("MARKET") + [sell_bar(i) for i in range(SELL_BARS)] + [
                   button("SellAll", shop_path() + ":Shop", "SellAll", "SELL ALL", "#FFB020FF", pos=(0, 48),
                          size=(300, 66), anchor=(0.5, 0), font=32)])


def upgrade_bar(i, line):
    return obj("Bar%d" % i, [
        rect((0.5, 1), pos=(0, -118 - 116 * i), size=(500, 108)),
        comp("UpgradeBar", upgradeData="data/%s.json" % line["asset"], upgradeIcon="Icon", upgradeName="Name",
             upgradeDescription="Description", upgradePrice="Price", heldResources="/Player", UpgradeButton="Buy",
             inactiveUpgradeButtonColor="#7A7A7AFF", upgradesManager="/Upgrades"),
    ], children=[
        obj("Back", [stretch(), image("RoundedRect", "#FFFFFF26")]),
        obj("Icon", [rect((0, 0.5), pos=(50, 0), size=(66, 66)), image(line["icon"])]),
        obj("Name", [rect((0, 1), pos=(96, -30), size=(200, 40), pivot=(0, 0.5)), label(line["name"], 22)]),
        obj("Description", [rect((0, 0), pos=(96, 30), size=(200, 36), pivot=(0, 0.5)), label("", 18, "#D8E6F0FF")]),
        obj("CoinIcon", [rect((1, 0.5), pos=(-200, 0), size=(34, 34)), image("Currency")]),
        obj("Price", [rect((1, 0.5), pos=(-150, 0), size=(60, 50)), label("0", 28)]),
        button("Buy", "..:UpgradeBar", "UpgradeButtonPressed", "BUY", "#5AB4FFFF", pos=(-72, 0), size=(112, 64)),
    ])


def upgrade_panel():
    """Pops up while the player stands at the upgrade stand: one bar per upgrade line."""
    n = len(UPGRADE_LINES)
    return obj("UpgradePanel", [rect((0.5, 0), pos=(0, 175), size=(530, 116 * n + 130), pivot=(0.5, 0))], scale=0,
               children=panel_back("UPGRADES") + [upgrade_bar(i, line) for i, line in enumerate(UPGRADE_LINES)])


def hud_panels():
    return [shop_panel(), upgrade_panel()]


def upgrade_assets():
    out = {}
    for line in UPGRADE_LINES:
        levels = []
        counts = line.get("workers")
        for lvl in range(len(line["prices"]) + 1):
            if counts:
                nxt = counts[lvl + 1] if lvl + 1 < len(counts) else None
                text = ("%d working" % counts[lvl]) + (", next %d" % nxt if nxt else ", the most")
            else:
                cap, interval = line["table"][lvl]
                text = "Holds %d, one every %gs" % (cap, interval)
            price = line["prices"][lvl] if lvl < len(line["prices"]) else 0
            levels.append({"upgradeDescription": text, "price": price})
        out[line["asset"]] = {"type": "UpgradeData", "upgradePlayerPrefs": line["key"], "upgradeName": line["name"],
                              "upgradeIcon": "icons/%s.png" % line["icon"], "upgradesList": levels}
    return out


def line(key):
    for ln in UPGRADE_LINES:
        if ln["key"] == key:
            return ln
    raise KeyError(key)


def worker_group_paths(kind):
    """The worker groups of a line, one per level: under the storage's island set."""
    storage = next(s for s in STORAGES if s["type"] == kind)
    key = "WorkerWoodLevel" if kind == "Wood" else "WorkerStoneLevel"
    return ["/%s/Workers/%sWorkers%d" % (storage["island"], kind, i) for i in range(len(line(key)["workers"]))]


def building_path(spec, name):
    return "/%s/%sVisual/%s" % (spec["island"], spec["island"], name)


def upgrades_manager():
    def table(key):
        return [{"capacity": c, "regenerationTime": t} for (c, t) in line(key)["table"]]
    sawmill, mine = building_path(SAWMILL, "Sawmill"), building_path(STONE_MINE, "StoneMine")
    return obj("Upgrades", [comp(
        "UpgradesManager", WorkersWood=worker_group_paths("Wood"), WorkersStone=worker_group_paths("Stone"),
        SawmillRequiredResources=sawmill, SawmillResourceRegenerator=sawmill, SawmillUpgrades=table("SawmillLevel"),
        StoneMineRequiredResources=mine, StoneMineResourceRegenerator=mine,
        StoneMineUpgrades=table("StoneMineLevel"))])


def upgrade_stand_path():
    return "/%s/%sVisual/UpgradeStand/Zone" % (UPGRADE_STAND["island"], UPGRADE_STAND["island"])


def zone(component, size=(3.2, 2.5, 3.2)):
    """A trigger zone on the ground that pops a panel up while the player stands in it."""
    return [comp("BoxCollider", isTrigger=True, size=vec(*size), center=vec(0, size[1] / 2, 0))] + component


__all__ = ["hud_panels", "upgrade_assets", "upgrades_manager", "worker_group_paths", "zone", "shop_path",
           "upgrade_stand_path", "SELL_BARS", "vec"]
