#pragma once
// OpenGL ES 3.0 entry points, linked straight from libGLESv2. On a desktop GL context the same
// library dispatches to the current context, so nothing else is loaded.
#include <GLES3/gl3.h>
