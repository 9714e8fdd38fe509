# A Debian package of the installed files (scripts/package). The dependencies come from the
# shared libraries the programs link (dpkg-shlibdeps); what is loaded at run time is named
# here: Qt's X11 platform plugin, OpenSSL for Qt's TLS backend (in libqt6network6) and the
# system's certificate authorities to verify servers; xdg-utils opens the user guide and the
# logs, the fonts show Japanese text and the carriers' emoji.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pomku)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${POMKU_MAINTAINER_NAME}")
set(CPACK_PACKAGE_CONTACT "${POMKU_MAINTAINER_NAME} <${POMKU_MAINTAINER_ADDRESS}>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_RELEASE ${POMKU_DEB_REVISION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "resident POP3 mail checker with a desktop mascot")
# CPack puts the summary in front as the synopsis; every line stays within 80 columns.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Pomku LAN polls POP3 mailboxes on a timer (also over TLS or STARTTLS),
decodes Japanese senders and subjects, lists mail in a popup window,
removes junk mail by the user's own rules and lives on the desktop as an
animated mascot with a speech balloon and a menu. Global hot keys reach it
from any application. The options editor pomkuopt edits the accounts, sounds,
mail programs, hot keys and filter rules.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION mail)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libssl3, ca-certificates")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-ipafont-gothic | fonts-noto-cjk, fonts-noto-color-emoji, xdg-utils, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "pulseaudio | pipewire-pulse")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
