# One static library per layer of the game. A layer sees the headers of the
# layers it links and nothing else:
# - its include root is a folder in the build tree holding a link to its own
#   source folder only (build/layers/NAME/platform/core -> src/platform/core),
#   so `#include "levelplay/..."` from platform code finds no such file;
# - third-party headers that sit on the compiler's default path (sqlite3.h,
#   GL/gl.h, nlohmann/json.hpp, ...) are shadowed by headers that stop the
#   build, except in the layer that wraps that library (WRAPS).
# bc_layer(NAME DIRS dir... [DEPS lib...] [PRIVATE_DEPS lib...] [WRAPS pkg...])

set(BC_LAYER_ROOTS ${CMAKE_BINARY_DIR}/layers)
set(BC_THIRD_PARTY sqlite gl json sdl bullet xml curl imgui stb)
set(BC_THIRD_PARTY_HEADERS_sqlite sqlite3.h)
set(BC_THIRD_PARTY_HEADERS_gl GL/gl.h GL/glext.h GL/glcorearb.h EGL/egl.h)
set(BC_THIRD_PARTY_HEADERS_json nlohmann/json.hpp nlohmann/json_fwd.hpp)
set(BC_THIRD_PARTY_HEADERS_sdl SDL2/SDL.h SDL.h)
set(BC_THIRD_PARTY_HEADERS_bullet bullet/btBulletDynamicsCommon.h btBulletDynamicsCommon.h)
set(BC_THIRD_PARTY_HEADERS_xml pugixml.hpp)
set(BC_THIRD_PARTY_HEADERS_curl curl/curl.h)
set(BC_THIRD_PARTY_HEADERS_imgui imgui/imgui.h imgui.h)
set(BC_THIRD_PARTY_HEADERS_stb stb/stb_image.h stb/stb_image_write.h stb/stb_truetype.h stb_image.h
                               stb_image_write.h stb_truetype.h)

# A folder per third-party package whose headers all end the build with a
# message naming the layer rule.
foreach(pkg ${BC_THIRD_PARTY})
  foreach(header ${BC_THIRD_PARTY_HEADERS_${pkg}})
    set(shadow ${BC_LAYER_ROOTS}/shadow/${pkg}/${header})
    if(NOT EXISTS ${shadow})
      file(WRITE ${shadow}
        "#error \"${header} is wrapped by the engine layer: include the platform header that wraps it\"\n")
    endif()
  endforeach()
endforeach()

# Shadows every third-party package but those the target wraps.
function(bc_shadow_third_party target)
  cmake_parse_arguments(S "" "" "WRAPS" ${ARGN})
  foreach(pkg ${BC_THIRD_PARTY})
    if(NOT pkg IN_LIST S_WRAPS)
      target_include_directories(${target} BEFORE PRIVATE ${BC_LAYER_ROOTS}/shadow/${pkg})
    endif()
  endforeach()
endfunction()

function(bc_layer name)
  cmake_parse_arguments(L "" "" "DIRS;DEPS;PRIVATE_DEPS;WRAPS" ${ARGN})
  set(sources)
  foreach(dir ${L_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX ".*/app/main\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
    target_compile_options(${name} PRIVATE ${BC_WARNINGS})
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()

  set(root ${BC_LAYER_ROOTS}/${name})
  foreach(dir ${L_DIRS})
    get_filename_component(parent ${root}/${dir} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${root}/${dir})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${dir} ${root}/${dir} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${name} ${scope} ${root})

  if(sources)
    bc_shadow_third_party(${name} WRAPS ${L_WRAPS})
  endif()
  if(L_DEPS)
    target_link_libraries(${name} ${scope} ${L_DEPS})
  endif()
  if(L_PRIVATE_DEPS)
    target_link_libraries(${name} PRIVATE ${L_PRIVATE_DEPS})
  endif()
endfunction()
