# Third-party libraries, grouped by the layer that may include them.
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(platform_libraries REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer egl sqlite3 libcurl libcrypto)
pkg_check_modules(engine_libraries REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer glesv2 freetype2 raqm harfbuzz libthai fontconfig bullet libzip lua5.4-c++)
pkg_check_modules(lua REQUIRED IMPORTED_TARGET lua5.4-c++)

# What every layer sees: our sources, GLM, fmt and the JSON library.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${CMAKE_SOURCE_DIR}/src)
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
target_link_libraries(common INTERFACE fmt::fmt Threads::Threads)
