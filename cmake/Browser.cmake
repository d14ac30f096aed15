# The browser build's programs (included by the root CMakeLists.txt under emscripten):
# - isles_web: the page. One folder, build/web/site/, with index.html (web/index.html), isles.js,
#   isles.wasm and isles.data (the assets, packed at the path the game reads them from).
# - isles: the same program as natively, run headless under node (src/app/isles.js), reading
#   the assets and writing reports straight from the disk.
set(isles_web_flags
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sTOTAL_STACK=1MB
  -fexceptions)

target_link_options(isles PRIVATE ${isles_web_flags} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)

add_executable(isles_web ${CMAKE_SOURCE_DIR}/src/app/web/WebMain.cpp)
target_link_libraries(isles_web PRIVATE game_app)
set(isles_site ${CMAKE_BINARY_DIR}/site)
set_target_properties(isles_web PROPERTIES OUTPUT_NAME isles RUNTIME_OUTPUT_DIRECTORY ${isles_site})
file(GLOB_RECURSE isles_asset_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET isles_web APPEND PROPERTY LINK_DEPENDS ${isles_asset_files} ${CMAKE_SOURCE_DIR}/web/index.html)
target_link_options(isles_web PRIVATE ${isles_web_flags}
  -sENVIRONMENT=web
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_isles_report,_isles_web_audio_mix
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString,allocateUTF8,FS,addRunDependency,removeRunDependency
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@${CMAKE_SOURCE_DIR}/assets")
add_custom_command(TARGET isles_web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/web/index.html ${isles_site}/index.html)
