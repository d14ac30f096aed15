#pragma once
// All the procedural low-poly models.
#include "app/models/AnimalModels.h"
#include "app/models/BuildingModels.h"
#include "app/models/CharacterModels.h"
#include "app/models/NatureModels.h"
#include "app/models/GuideModels.h"
#include "app/models/PieceModels.h"
#include "app/models/TerrainModels.h"
