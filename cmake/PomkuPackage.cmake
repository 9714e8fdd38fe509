# A Debian package of the installed files (scripts/package). The dependencies come from the
# shared libraries the programs link (dpkg-shlibdeps); Qt's X11 platform plugin and the
# Japanese fonts are loaded at run time, so they are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pomku)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Pomku LAN developers")
set(CPACK_PACKAGE_CONTACT "The Pomku LAN developers <pomku@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "resident POP3 mail checker with a desktop mascot")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Pomku LAN polls POP3 mailboxes on a timer, decodes Japanese senders and subjects,
lists mail in a popup window, removes junk mail by the user's own rules and lives
on the desktop as an animated mascot.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION mail)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic | fonts-noto-cjk, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
