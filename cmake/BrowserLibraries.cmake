# The libraries of the browser build. The header-only ones (GLM, nlohmann-json, stb) come from
# Debian's /usr/include through a folder of links, so no host C library header is seen; WebGL2 and
# the browser's own storage, audio and input replace SDL2, SQLite and GLES.
set(isles_sysinclude ${CMAKE_BINARY_DIR}/sysinclude)
file(MAKE_DIRECTORY ${isles_sysinclude})
foreach(lib glm nlohmann rapidjson stb)
  if(NOT EXISTS /usr/include/${lib})
    message(FATAL_ERROR "/usr/include/${lib} is missing: run tools/install-deps")
  endif()
  if(NOT EXISTS ${isles_sysinclude}/${lib})
    file(CREATE_LINK /usr/include/${lib} ${isles_sysinclude}/${lib} SYMBOLIC)
  endif()
endforeach()

foreach(target glm::glm nlohmann_json::nlohmann_json PkgConfig::STB Threads::Threads)
  add_library(${target} INTERFACE IMPORTED)
endforeach()
set_target_properties(glm::glm nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${isles_sysinclude} INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${isles_sysinclude})
set_target_properties(PkgConfig::STB PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${isles_sysinclude}/stb INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${isles_sysinclude}/stb)

set(ISLES_DEVICE_LIBS)
# Desktop backends stay out; the browser's own (Web*.cpp) come in.
set(ISLES_BACKEND_EXCLUDE "/(Sdl[^/]*|Sqlite[^/]*|Native[^/]*|OpenPrefsStore|DeviceHaptics|Window|VirtualDisplay)\\.cpp$")
