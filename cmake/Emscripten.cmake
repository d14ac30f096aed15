# Toolchain for the browser build with Debian's emscripten:
#   cmake -S . -B build/web -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/Emscripten.cmake -DISLES_TESTS=OFF -DISLES_BENCH=OFF
# (tools/build-web does this). emcc needs NODE_PATH to point at Debian's node modules (for acorn).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# nlohmann-json reports bad scene data by exception: keep exceptions on, so a broken file gives its
# message instead of an abort.
set(CMAKE_C_FLAGS_INIT "-fexceptions")
# Its libc++ has only <experimental/coroutine> (see src/platform/scene/Coroutine.h), which its clang
# calls deprecated.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions -Wno-deprecated-experimental-coroutine")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")
