"""The worker characters: built from the same parts as the player, plus their own mind and mover."""
from .actors import CHARACTER_STATES, gathering_kit, stack_slots
from .base import comp, label, mesh, obj, placed, vec
from .layout import PLAYER, STORAGES, WORKER


def worker_template():
    """One worker; its type and storage are set where it is placed."""
    p = PLAYER
    w = WORKER
    slots = w["backpack"]
    return {"root": obj("Worker", tag="Character", components=[
        comp("IsPlayerCheck", isPlayer=False),
        comp("HeldResources", backpackOperator=".", isPlayerCheck=".",
             resources=[{"Type": "Wood", "amount": 0, "weighs": True},
                        {"Type": "Stone", "amount": 0, "weighs": True},
                        {"Type": "Currency", "amount": 0, "weighs": False}]),
        comp("BackpackOperator", backpackData="data/WorkerBackpack.json", heldResources="."),
        comp("Rigidbody", mass=p["mass"], linearDamping=p["linearDamping"],
             freezeRotationX=True, freezeRotationY=True, freezeRotationZ=True),
        comp("CapsuleCollider", radius=0.35, height=p["height"], center=vec(0, p["height"] / 2, 0)),
        comp("MovePlayer", lookDirection="LookDirection", rotationSpeed=p["rotationSpeed"], rigidbody=".",
             inputIdleTreshold=p["inputIdleTreshold"], moveAcceleration=w["acceleration"],
             maxMoveSpeed=w["speed"], playerAnimations=".",
             runAnimationVelocityTreshold=p["runAnimationVelocityTreshold"], isPlayerCheck="."),
        comp("Animator", defaultState="Idle", states=CHARACTER_STATES),
        comp("PlayerAnimations", _animator=".", _animationsCrossFadeTime=0.1),
        *gathering_kit(),
        comp("CollectedResourceFeedback", resourceType="Wood", prefabScale=0.8, fillFactor=1,
             ResourcePrefabPlaces=["Stack/Wood%d" % i for i in range(slots)], heldResources=".",
             resourcesPoolManager="/ResourcesPool", Resource_Blank="prefabs/ResourceBlank.json"),
        comp("CollectedResourceFeedback", resourceType="Stone", prefabScale=0.8, fillFactor=1,
             ResourcePrefabPlaces=["Stack/Stone%d" % i for i in range(slots)], heldResources=".",
             resourcesPoolManager="/ResourcesPool", Resource_Blank="prefabs/ResourceBlank.json"),
        comp("WorkerOperator", workerMode="Gather", Type="Wood", moveWorker=".", backpackOperator=".",
             waitBetweenActionsTime=w["pause"], storageIsFullFeedback="FullSign"),
        comp("MoveWorker", movePlayer=".", playerLookDirection="LookDirection"),
    ], children=[
        mesh("Body", "character"),
        obj("Hand", pos=(0.3, 0.9, 0.25), children=[mesh("Axe", "axe", active=False),
                                                    mesh("Pickaxe", "pickaxe", active=False)]),
        obj("Stack", children=stack_slots("Wood", -0.14, slots) + stack_slots("Stone", 0.14, slots)),
        obj("Collector", [comp("ResourcesCollector", heldResources="..", backpackOperator="..",
                               player="..", isPlayerCheck="..")], pos=(0, 1, 0)),
        obj("LookDirection"),
        # Over the worker's head while it waits at a full storage.
        obj("FullSign", [label("<b>FULL</b>", 30, "#FF5A4AFF", worldSpace=True)], pos=(0, 2.6, 0), active=False),
    ])}


def groups(kind, counts):
    """One group per upgrade level of the line: group i holds `counts[i]` workers around the storage."""
    st = next(s for s in STORAGES if s["type"] == kind)
    storage = "/%s/%sVisual/%s" % (st["island"], st["island"], st["name"])
    sx, sz = st["at"]
    out = []
    for level, n in enumerate(counts):
        members = []
        for k in range(n):
            x, z = sx - 3 + 2.0 * k, sz - 4.5
            members.append(placed("Worker", "%sWorker%d" % (kind, k + 1), pos=(x, 0, z), overrides={
                "WorkerOperator": {"Type": kind, "resourceExchangerDetector": storage, "requiredResources": storage}}))
        out.append(obj("%sWorkers%d" % (kind, level), active=False, children=members))
    return out
