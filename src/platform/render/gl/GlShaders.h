#pragma once
// GLSL ES 3.00 sources of the renderer's programs. On a desktop GL context the version line is
// swapped for "#version 330 core"; the rest compiles unchanged.
namespace isles::glsl {

extern const char* const kMeshVertex;
extern const char* const kLitFragment;
extern const char* const kUnlitFragment;
extern const char* const kWaterFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kQuadVertex;
extern const char* const kQuadFragment;

} // namespace isles::glsl
