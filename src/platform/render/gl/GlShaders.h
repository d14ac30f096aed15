#pragma once
// GLSL ES 3.00 sources of the renderer's programs. On a desktop GL context the version line is
// swapped for "#version 330 core"; the rest compiles unchanged.
#include <string>

namespace isles::glsl {

extern const char* const kMeshVertex;
extern const char* const kLitFragment;
extern const char* const kLitFlatVertex;
extern const char* const kLitFlatFragment;
extern const char* const kUnlitFragment;
extern const char* const kWaterFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kQuadVertex;
extern const char* const kQuadFragment;

// The same mesh program with the normal and the colour taken flat from each face's last vertex,
// for meshes packed by packFlatShaded.
std::string flatShaded(const char* meshSource);

} // namespace isles::glsl
