# Compiler, linker and cache settings that hold for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# -fPIC for programs too, so that one precompiled header serves them and the libraries.
add_compile_options(-fPIC -fno-semantic-interposition -pipe)
# Each function in a section of its own, so that the programs can lay out their start side by side.
add_compile_options(-ffunction-sections)
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
add_link_options(LINKER:--as-needed LINKER:--no-undefined)
# Full RELRO: every symbol is bound at load, so that no table of addresses stays writable afterwards.
add_link_options(LINKER:-z,relro LINKER:-z,now)
# Static initialisers and cold paths in sections of their own: the start then touches fewer pages of
# the program's code, which otherwise each run of initialisers spreads over all of it.
add_link_options(LINKER:-z,keep-text-section-prefix)

if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # GCC 12 reports these inside std::optional and std::string once they are inlined.
    add_compile_options(-Wno-maybe-uninitialized -Wno-restrict)
endif()

if(NUMBRAVA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
