#pragma once
// All the procedural low-poly models.
#include "platform/render/models/BuildingModels.h"
#include "platform/render/models/CharacterModels.h"
#include "platform/render/models/NatureModels.h"
#include "platform/render/models/PieceModels.h"
#include "platform/render/models/TerrainModels.h"
