# Every third-party library comes from a Debian package; scripts/install-deps
# installs them. Only src/platform links and includes these.
find_package(PkgConfig REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json CONFIG REQUIRED)
find_package(pugixml CONFIG REQUIRED)
find_package(Bullet REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(OpenGL REQUIRED COMPONENTS OpenGL EGL)
find_package(Threads REQUIRED)
find_package(CURL REQUIRED)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

# Bullet's module gives variables, not targets.
add_library(bc_bullet INTERFACE)
target_include_directories(bc_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(bc_bullet INTERFACE ${BULLET_LIBRARIES})

# Debian's libimgui.a already carries the SDL2 and OpenGL3 back ends.
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
add_library(bc_imgui INTERFACE)
target_link_libraries(bc_imgui INTERFACE PkgConfig::IMGUI)
target_include_directories(bc_imgui SYSTEM INTERFACE /usr/include/imgui /usr/include/imgui/backends)

if(BC_TESTS)
  find_package(GTest REQUIRED)
endif()
if(BC_TESTS OR BC_BENCH)
  # The local web server the download tests and benches talk to.
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
endif()
if(BC_BENCH)
  find_package(benchmark REQUIRED)
endif()
