# Installs the build below a new folder and checks that both programs, every module, the desktop
# entries and the icons are there: cmake -DBUILD=<build folder> -DPREFIX=<new folder> -P check_layout.cmake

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
file(GLOB modules ${BUILD}/bin/libnumbrava-*.so)
foreach(module IN LISTS modules)
    cmake_path(GET module FILENAME name)
    if(NOT "${MODULE_FOLDER}/${name}" IN_LIST installed)
        message(FATAL_ERROR "the module ${name} is not installed in ${MODULE_FOLDER}")
    endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
message(STATUS "installed: ${installed}")
