# How a folder becomes a target. Sources are found by globbing, so adding a file edits no list.

# numbrava_precompile(<target> <header> [libraries...]) builds a header for other targets to reuse.
function(numbrava_precompile target header)
    file(CONFIGURE OUTPUT ${target}.cpp CONTENT "")
    add_library(${target} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
    target_link_libraries(${target} PRIVATE Qt6::Widgets ${ARGN})
    # Named through the include path: an absolute path would keep checkouts from sharing a cache.
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake)
    target_precompile_headers(${target} PRIVATE <${header}>)
endfunction()

function(numbrava_use_precompiled target precompiled)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake)
    target_link_libraries(${target} PRIVATE Qt6::Widgets)
    target_precompile_headers(${target} REUSE_FROM ${precompiled})
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
endfunction()

# numbrava_folder(<path under src> [USES <folders...>] [LINKS <outside libraries...>])
# makes the library nb_<last word of the path> from every source but the programs' *main.cpp.
function(numbrava_folder path)
    cmake_parse_arguments(FOLDER "" "" "USES;LINKS" ${ARGN})
    cmake_path(GET path FILENAME name)
    list(TRANSFORM FOLDER_USES PREPEND nb_)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${path}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "[/_]main\\.cpp$")
    if(NOT sources)
        add_library(nb_${name} INTERFACE)
        target_link_libraries(nb_${name} INTERFACE ${FOLDER_USES})
        return()
    endif()
    add_library(nb_${name} ${sources})
    target_include_directories(nb_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(nb_${name} PUBLIC ${FOLDER_USES} PRIVATE ${FOLDER_LINKS})
    numbrava_use_precompiled(nb_${name} nb_precompiled)
endfunction()

# numbrava_module(<name> <folder under src> [LINKS <outside libraries...>]) makes a module that the
# program loads from beside itself at first use, so that it starts without the module's libraries. A
# module knows only Qt: its interface holds plain data, and it never links a folder's library.
function(numbrava_module name folder)
    cmake_parse_arguments(MODULE "" "" "LINKS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${name} MODULE ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    # A module that calls nothing of the C library directly still runs on it; --as-needed would drop it.
    target_link_libraries(${name} PRIVATE Qt6::Gui ${MODULE_LINKS} "-Wl,--push-state,--no-as-needed,-lc,--pop-state")
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
    set_property(GLOBAL APPEND PROPERTY NUMBRAVA_MODULES ${name})
endfunction()

# numbrava_helper(<name> <folder under src> [LINKS <outside libraries...>]) makes a small program that
# the programs run as a process of their own, for work that outside input could lead astray. Like a
# module it knows only Qt, and it is found and installed beside the modules.
function(numbrava_helper name folder)
    cmake_parse_arguments(HELPER "" "" "LINKS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE Qt6::Core ${HELPER_LINKS})
    set_property(GLOBAL APPEND PROPERTY NUMBRAVA_HELPERS ${name})
endfunction()

# numbrava_program(<name> <sources...>) makes a program that holds the shipped data.
function(numbrava_program name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE nb_data)
endfunction()

# numbrava_link_for_start(<program>) links the program so that its start touches less of it. The
# kernel maps a program in stretches of 64 KB at each first touch, and a start whose functions lie all
# over the code kept nearly all of it resident: they go side by side at the front, in the order of
# cmake/start_order.txt (generators/start_order.py writes it). The relative relocations, which the
# dynamic linker reads whole at each start, are packed into a few kilobytes in place of 290, and the
# libraries that it searches most come first.
function(numbrava_link_for_start target)
    set(order ${PROJECT_SOURCE_DIR}/cmake/start_order.txt)
    find_program(LLD ld.lld)
    if(NOT LLD OR NUMBRAVA_SANITIZE)
        return()
    endif()
    # A name that the program no longer holds is passed over.
    target_link_options(${target} PRIVATE -fuse-ld=lld LINKER:--symbol-ordering-file=${order}
        LINKER:--no-warn-symbol-ordering LINKER:--pack-dyn-relocs=relr)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/packed_relocations.cpp)
    # The dynamic linker looks up each symbol of the program and of its libraries in the libraries in
    # the order that the program names them; most of what they look up is in these, so they go first.
    target_link_options(${target} PRIVATE $<TARGET_FILE:Qt6::Core> LINKER:-l:libc.so.6
        LINKER:-l:libstdc++.so.6 $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${order})
endfunction()

# numbrava_offer_whole_program(<target> <folder>) lets the tests or benchmarks of a folder above the
# platform and the library use support/test_program.h.
function(numbrava_offer_whole_program target folder)
    if(NOT folder STREQUAL lib AND NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/src/platform/${folder})
        target_link_libraries(${target} PRIVATE nb_test_support)
    endif()
endfunction()

# numbrava_subfolders(<variable>) lists the folders in the current source folder.
function(numbrava_subfolders result)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *)
    list(FILTER files INCLUDE REGEX "/")
    list(TRANSFORM files REPLACE "/.*" "")
    list(REMOVE_DUPLICATES files)
    set(${result} ${files} PARENT_SCOPE)
endfunction()
