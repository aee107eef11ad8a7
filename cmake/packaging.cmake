# What `cmake --install` puts where, and the Debian package that CPack makes of it. The modules go
# into a folder of their own, which the programs find from their own place (platform/desktop/modules).
# It lies two levels below the library folder, so that the package does not run ldconfig for
# libraries that only the programs load, by path.

include(GNUInstallDirs)

set(NUMBRAVA_MODULE_FOLDER ${CMAKE_INSTALL_LIBDIR}/numbrava/modules)
file(RELATIVE_PATH NUMBRAVA_MODULES_FROM_PROGRAMS
    ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${NUMBRAVA_MODULE_FOLDER})

# numbrava_install() says what is installed, once the targets exist.
function(numbrava_install)
    install(TARGETS numbrava plenmark RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    get_property(modules GLOBAL PROPERTY NUMBRAVA_MODULES)
    install(TARGETS ${modules} LIBRARY DESTINATION ${NUMBRAVA_MODULE_FOLDER})
    get_property(helpers GLOBAL PROPERTY NUMBRAVA_HELPERS)
    install(TARGETS ${helpers} RUNTIME DESTINATION ${NUMBRAVA_MODULE_FOLDER})
    foreach(program numbrava plenmark)
        install(FILES ${PROJECT_SOURCE_DIR}/packaging/${program}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
        install(FILES ${PROJECT_SOURCE_DIR}/data/icons/${program}.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
        install(FILES ${PROJECT_BINARY_DIR}/packaging/${program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    endforeach()
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/numbrava)
endfunction()

# The manual pages and the changelog carry the version, and a package holds them compressed.
function(numbrava_package_documents)
    find_program(GZIP gzip REQUIRED)
    set(compressed)
    foreach(page packaging/man/numbrava.1 packaging/man/plenmark.1 packaging/changelog)
        get_filename_component(name ${page} NAME)
        set(filled ${PROJECT_BINARY_DIR}/packaging/${name})
        configure_file(${PROJECT_SOURCE_DIR}/${page}.in ${filled} @ONLY)
        add_custom_command(OUTPUT ${filled}.gz COMMAND ${GZIP} -9nf -k ${filled} DEPENDS ${filled})
        list(APPEND compressed ${filled}.gz)
    endforeach()
    add_custom_target(package_documents ALL DEPENDS ${compressed})
endfunction()
numbrava_package_documents()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME numbrava)
set(CPACK_PACKAGE_VENDOR Numbrava)
set(CPACK_PACKAGE_CONTACT "The Numbrava developers <developers@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Desktop calculator suite with a paper tape, labelled memory and a pilot's log")
set(CPACK_PACKAGE_DESCRIPTION [=[
Numbrava is a keypad calculator that works in levels, keeps a paper tape of
everything entered and holds labelled memory cells. Around it stand tool
windows for functions, matrices and number bases, charts, function plots and
curve fits, tables made from a formula, a free-form calculator and scripts,
dates and calendars, time differences with a countdown and an alarm, the time
value of money, currency exchange, a stock portfolio, distances between
places, and sudoku.
.
Plenmark, the companion program, keeps a pilot's calendar and flight log.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# What the programs load by name rather than link: fonts, the TLS library, the desktop's opener.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-inter, fonts-noto-core, fonts-dejavu-core, libssl3, ca-certificates, xdg-utils")
include(CPack)
