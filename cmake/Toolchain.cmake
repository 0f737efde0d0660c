# Compiler, linker and cache settings shared by every target.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Game rules depend on plain 32-bit float results, hence no fused multiply-add.
add_compile_options(-O2 -g1 -ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers)
# g++ 12 reports these inside the standard library's own string and vector code.
add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds -Wno-maybe-uninitialized)

option(SKERRY_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(SKERRY_SANITIZE)
    add_compile_options(-O1 -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let checkouts in different folders share one cache, precompiled headers included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Only headers that never change: our own would rebuild everything at each edit.
set(SKERRY_PRECOMPILED
    <algorithm> <any> <array> <cmath> <coroutine> <cstdint> <functional> <map> <memory> <optional> <span> <stdexcept>
    <string> <string_view> <unordered_map> <utility> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
