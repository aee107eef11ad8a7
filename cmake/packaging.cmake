# What `cmake --install` puts where, and the Debian package that CPack makes of it. The modules go
# into a folder of their own, which the programs find from their own place (platform/desktop/modules).

include(GNUInstallDirs)

set(NUMBRAVA_MODULE_FOLDER ${CMAKE_INSTALL_LIBDIR}/numbrava)
file(RELATIVE_PATH NUMBRAVA_MODULES_FROM_PROGRAMS
    ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${NUMBRAVA_MODULE_FOLDER})

# numbrava_install() says what is installed, once the targets exist.
function(numbrava_install)
    install(TARGETS numbrava plenmark RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    get_property(modules GLOBAL PROPERTY NUMBRAVA_MODULES)
    install(TARGETS ${modules} LIBRARY DESTINATION ${NUMBRAVA_MODULE_FOLDER})
    foreach(program numbrava plenmark)
        install(FILES ${PROJECT_SOURCE_DIR}/packaging/${program}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
        install(FILES ${PROJECT_SOURCE_DIR}/data/icons/${program}.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    endforeach()
endfunction()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME numbrava)
set(CPACK_PACKAGE_VENDOR Numbrava)
set(CPACK_PACKAGE_CONTACT "Numbrava <numbrava@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Desktop calculator suite with a paper tape, labelled memory and a pilot's log")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# What the programs load by name rather than link: fonts, the TLS library, the desktop's opener.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-inter, fonts-noto-core, fonts-dejavu-core, libssl3, ca-certificates, xdg-utils")
include(CPack)
