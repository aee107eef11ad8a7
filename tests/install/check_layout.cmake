# Installs the build below a new folder and checks that both programs, every module and helper, the
# desktop entries and the icons are there, that every program and module is linked with full RELRO,
# and that each desktop entry names one main category, so that a menu shows it once:
# cmake -DBUILD=<build folder> -DPREFIX=<new folder> -P check_layout.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cmake --install failed")
endif()
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
foreach(wanted bin/numbrava bin/plenmark share/applications/numbrava.desktop share/applications/plenmark.desktop
        share/icons/hicolor/scalable/apps/numbrava.svg share/icons/hicolor/scalable/apps/plenmark.svg)
    if(NOT wanted IN_LIST installed)
        message(FATAL_ERROR "${wanted} is not installed")
    endif()
endforeach()
file(GLOB modules ${BUILD}/bin/libnumbrava-*.so ${BUILD}/bin/numbrava-xls-reader)
foreach(module IN LISTS modules)
    cmake_path(GET module FILENAME name)
    if(NOT "${MODULE_FOLDER}/${name}" IN_LIST installed)
        message(FATAL_ERROR "the module ${name} is not installed in ${MODULE_FOLDER}")
    endif()
endforeach()

find_program(READELF readelf REQUIRED)
file(GLOB linked ${PREFIX}/bin/* ${PREFIX}/${MODULE_FOLDER}/*)
foreach(file IN LISTS linked)
    execute_process(COMMAND ${READELF} --wide --dynamic --segments ${file} OUTPUT_VARIABLE elf)
    if(NOT elf MATCHES "GNU_RELRO" OR NOT elf MATCHES "FLAGS[^\n]*BIND_NOW")
        message(FATAL_ERROR "${file} is not linked with full RELRO")
    endif()
endforeach()

set(mainCategories AudioVideo Audio Video Development Education Game Graphics Network Office Science
    Settings System Utility)
file(GLOB entries ${PREFIX}/share/applications/*.desktop)
foreach(entry IN LISTS entries)
    file(READ ${entry} text)
    string(REGEX MATCH "\nCategories=([^\n]*)" line "${text}")
    set(categories "${CMAKE_MATCH_1}")
    set(main 0)
    foreach(category IN LISTS categories)
        if(category IN_LIST mainCategories)
            math(EXPR main "${main} + 1")
        endif()
    endforeach()
    if(NOT main EQUAL 1)
        message(FATAL_ERROR "${entry} names ${main} main categories")
    endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
message(STATUS "installed: ${installed}")
