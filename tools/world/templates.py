"""The templates the scene places (assets/prefabs/*.json)."""
from .base import comp, image, label, mesh, obj, rect, stretch, vec
from .layout import CAPTIONS, PIECE_MODELS, RESOURCE_TYPES, ROCK_HP, ROCK_REGROW, TREE_HP, TREE_REGROW


def deposit_template(name, type_, hp, regrow, hit_clip, models, collider, spawn_height, refill_height):
    """A deposit: progress model k is the look with k hit points left, the last one the full look."""
    assert len(models) == hp + 1, name + ": one progress model per hit point left, 0 included"
    looks = []
    for k, (look, model, scale) in enumerate(models):
        looks.append(obj(look, [comp("MeshRenderer", model=model)], scale=scale,
                         active=(k == len(models) - 1)))
    radius, height = collider
    return {"root": obj(name, tag="Deposit", components=[
        comp("CapsuleCollider", radius=radius, height=height, center=vec(0, height / 2, 0)),
        comp("DepositOperator", Type=type_, depositHP=hp, regenerationTime=regrow,
             depositFeedback=".", resourcesSpawner=".", soundClip="Hit"),
        comp("DepositFeedback", depositModelPivot="Model", depositPiecesParticle="Chips",
             ProgressModels=["Model/" + m[0] for m in models]),
        comp("ResourceFromPoolGetter", resourceSpawnPoint="SpawnPoint", moveResourceAfterSpawn=True),
        comp("DepositRegenerationProgression",
             DepositRegenerationProgressionPrefab="prefabs/RefillIndicator.json",
             UIoffset=vec(0, refill_height, 0)),
    ], children=[
        obj("Model", children=looks),
        # A burst of chips on every hit.
        obj("Chips", [comp("ParticleEmitter", emissionRate=0, lifetime=0.5, startSpeed=3, startSize=0.15,
                           startColor="#C8A064FF" if type_ == "Wood" else "#9A9A9AFF",
                           playOnAwake=False, looping=False, duration=0.1, burst=8)], pos=(0, 1.2, 0)),
        obj("Hit", [comp("AudioSource", clip="sounds/" + hit_clip + ".ogg", volume=0.8)]),
        obj("SpawnPoint", pos=(0, spawn_height, 0)),
    ])}


def templates():
    t = {}
    # The look of one ground cell.
    t["GroundTile"] = {"root": mesh("GroundTile", "islandTile")}
    # One walkable cell: the world bounds count it by its tag, the player stands on its box, and the
    # walls look for the "Ground" tag below their check points.
    t["GroundChunk"] = {"root": obj("GroundChunk", tag="GroundChunk", children=[
        obj("Ground", [comp("BoxCollider", size=vec(10, 2, 10))], pos=(0, -1, 0), tag="Ground")])}
    # One cell of the world bounds: four walls just inside the cell's edges, open in the middle, so a
    # piece shown over the player's own cell in the first second holds the player without shoving.
    t["BlockingPiece"] = {"root": obj("BlockingPiece", children=[
        obj("WallN", [comp("BoxCollider", size=vec(10, 4, 1))], pos=(0, 2, 4.5)),
        obj("WallS", [comp("BoxCollider", size=vec(10, 4, 1))], pos=(0, 2, -4.5)),
        obj("WallE", [comp("BoxCollider", size=vec(1, 4, 10))], pos=(4.5, 2, 0)),
        obj("WallW", [comp("BoxCollider", size=vec(1, 4, 10))], pos=(-4.5, 2, 0)),
    ])}
    t["Tree"] = deposit_template(
        "Tree", "Wood", TREE_HP, TREE_REGROW, "HitWood",
        [("Felled", "treeStump", 1.0), ("Small", "tree", 0.55), ("Medium", "tree", 0.8), ("Full", "tree", 1.0)],
        collider=(0.45, 3.0), spawn_height=0.4, refill_height=1.4)
    t["Rock"] = deposit_template(
        "Rock", "Stone", ROCK_HP, ROCK_REGROW, "HitStone",
        [("Rubble", "rockRubble", 1.0), ("Small", "rock", 0.5), ("Medium", "rock", 0.7), ("Large", "rock", 0.85),
         ("Full", "rock", 1.0)],
        collider=(0.8, 1.6), spawn_height=0.4, refill_height=1.0)
    # The refill indicator a deposit shows low over its stump or rubble while it regrows: a clock whose
    # ring fills as the time runs (the ring is the filled image; the face is drawn over it).
    t["RefillIndicator"] = {"root": obj("RefillIndicator", [
        rect(size=(64, 64)), image("TimerRing", "#7ED957FF", fillMethod="Radial", fillAmount=1)],
        children=[obj("Face", [stretch(), image("TimerFace")])])}
    # The blank resource piece of the pool: one model per type, all off while pooled.
    t["ResourceBlank"] = {"root": obj("ResourceBlank", [
        comp("ResourcePooling", resourceOperator=".",
             models=[{"Type": ty, "Model": ty} for ty in RESOURCE_TYPES]),
        comp("ResourceOperator", collectingSpeed=0.12, resourcePooling="."),
        comp("ResourceInitialMoveAndActivation", resourceOperator=".", resourceMoveToPosition="."),
        comp("ResourceMoveToPosition", resourcePooling="."),
    ], children=[mesh(ty, PIECE_MODELS[ty], active=False) for ty in RESOURCE_TYPES])}
    # A floating caption: invisible (alpha 0) until the spawner launches it.
    t["Caption"] = {"root": obj("Caption", [
        rect((0, 0), size=(170, 56)),
        label("", 40, "#FFFFFF00"),
        comp("CaptionsOperator"),
    ], children=[obj("Icon", [rect((0, 0.5), pos=(-14, 0), size=(46, 46)), image("Wood", "#FFFFFF00")])])}
    # A HUD counter slot: its label is the first one below it, its icon image is child 2.
    t["CounterSlot"] = {"root": obj("CounterSlot", [rect((0, 1), size=(150, 50), pivot=(0, 1))], children=[
        obj("Back", [stretch(), image("RoundedRect", "#000000A8")]),
        obj("Label", [rect((0.3, 0), (1, 1), pos=(-4, 0), size=(-8, 0)), label("0", 32, autoSize=True)]),
        obj("Icon", [rect((0, 0.5), pos=(27, 0), size=(40, 40)), image("Wood")]),
    ])}
    return t

