# The outside libraries. packages.txt names the Debian packages that hold them.

find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets Svg DBus PrintSupport Network Multimedia)
find_package(SQLite3 REQUIRED)
# SQLite from its archive, bound when the programs are linked: from its shared library the dynamic
# linker looked up some 1,600 of SQLite's own functions and tables at every start. The archive's code
# cannot go into a shared library, so builds of shared folders keep SQLite's own.
add_library(numbrava_sqlite3 INTERFACE)
if(BUILD_SHARED_LIBS)
    target_link_libraries(numbrava_sqlite3 INTERFACE SQLite::SQLite3)
else()
    find_library(SQLITE3_ARCHIVE NAMES libsqlite3.a REQUIRED)
    target_include_directories(numbrava_sqlite3 INTERFACE ${SQLite3_INCLUDE_DIRS})
    target_link_libraries(numbrava_sqlite3 INTERFACE ${SQLITE3_ARCHIVE} m)
endif()
find_package(Eigen3 REQUIRED NO_MODULE)
find_package(GIF REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
pkg_check_modules(FREEXL REQUIRED IMPORTED_TARGET freexl)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)

if(BUILD_TESTING)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
    pkg_check_modules(MUPARSER REQUIRED IMPORTED_TARGET muparser)
    # The parser evaluates in bulk on the threads of OpenMP; the plot benchmark keeps it to one.
    find_package(OpenMP REQUIRED COMPONENTS CXX)
    pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb xcb-damage)
endif()
