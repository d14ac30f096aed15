#pragma once
// The shared test world is all the sound and haptics tests need: the silent audio backend, counting
// haptics, a memory store and sound objects whose clips are named after them.
#include "../support/TestWorld.h"

namespace isles::test {

using SoundTestScene = TestWorld;

} // namespace isles::test
