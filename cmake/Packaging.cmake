# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Installation and the Debian package.
#
#   cmake --install <build>        the programs in <prefix>/games, the desktop entry, the icon, the
#                                  AppStream data, the file type of a match's record (shared MIME
#                                  database), the rules documents regles.pdf (French) and
#                                  rules.pdf (English), the manual pages (English, and French under
#                                  man/fr), the copyright file and the changelog
#   cpack --config <build>/CPackConfig.cmake
#                                  nolvara_<version>_<arch>.deb, the same files under /usr
#
# Every destination is relative to the prefix, and nothing built depends on the prefix: the board
# window finds the rules in ../share/nolvara beside the program. So any build tree packs as it is,
# whatever CMAKE_INSTALL_PREFIX it was configured with; the package's prefix is
# CPACK_PACKAGING_INSTALL_PREFIX (tools/verifier-paquet.sh packs build/ this way).

set(NOLVARA_ID_APPLI org.nolvara.Nolvara)
set(NOLVARA_DONNEES ${PROJECT_SOURCE_DIR}/data)

# Games go to games/, as Debian's policy has it for Section games: /usr/games and /usr/local/games
# are in Debian's default PATH. games/../share is share/, where the rules are.
set(NOLVARA_DOSSIER_JEUX games)
foreach(programme nolvara nolvara-moteur)
  if(TARGET ${programme})
    install(TARGETS ${programme} RUNTIME DESTINATION ${NOLVARA_DOSSIER_JEUX})
  endif()
endforeach()

install(FILES ${NOLVARA_DONNEES}/${NOLVARA_ID_APPLI}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${NOLVARA_DONNEES}/${NOLVARA_ID_APPLI}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The file type of a match's record, application/x-nolvara (*.nolvara), for the shared MIME
# database: Debian's shared-mime-info rebuilds the database by a trigger on that folder.
install(FILES ${NOLVARA_DONNEES}/${NOLVARA_ID_APPLI}.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
# The release listed in the AppStream data is the project's version.
configure_file(${NOLVARA_DONNEES}/${NOLVARA_ID_APPLI}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/data/${NOLVARA_ID_APPLI}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/data/${NOLVARA_ID_APPLI}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Built by docs/; the board window looks for them in ../share/nolvara beside the program.
install(FILES ${PROJECT_BINARY_DIR}/regles.pdf ${PROJECT_BINARY_DIR}/rules.pdf
        DESTINATION ${CMAKE_INSTALL_DATADIR}/nolvara)

# The copyright file in Debian's machine-readable format, and the changelog of a native package,
# compressed as Debian wants it (-9, no name nor time stamp).
set(NOLVARA_DEBIAN ${NOLVARA_DONNEES}/debian)
find_program(NOLVARA_GZIP gzip REQUIRED)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/data/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${NOLVARA_DEBIAN}/changelog ${PROJECT_BINARY_DIR}/data/changelog
  COMMAND ${NOLVARA_GZIP} -9nf ${PROJECT_BINARY_DIR}/data/changelog
  DEPENDS ${NOLVARA_DEBIAN}/changelog
  VERBATIM)
add_custom_target(journal-modifications ALL DEPENDS ${PROJECT_BINARY_DIR}/data/changelog.gz)
install(FILES ${NOLVARA_DEBIAN}/copyright ${PROJECT_BINARY_DIR}/data/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(NOLVARA_MAINTENEUR "Équipe Nolvara <nolvara@example.org>"
    CACHE STRING "Maintainer written into the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nolvara)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Nolvara")
set(CPACK_PACKAGE_CONTACT "${NOLVARA_MAINTENEUR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two-row sowing game")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_NAME nolvara)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Shared libraries found by dpkg-shlibdeps, plus the font the board is drawn with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (a spin box's menu, a message box's buttons) in the player's language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comic-neue, qt6-translations-l10n")
# "Aide" hands regles.pdf to the desktop's default viewer, through xdg-open outside GNOME and KDE.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
# The summary above is the first line; CPack indents this text below it. In English, as Debian's
# descriptions are (their translations come from Debian's own project for them).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Nolvara is a sowing game of the two-row family, for two people at the same
computer or for one person against the computer, whose moves come from a
minimax search at the chosen depth and difficulty.

Each round starts with four seeds in each pit; every pit that reaches four
seeds is captured, and sowing starts again from the pit where the last seed
falls when that pit was not empty. Between rounds, each side keeps one pit for
every group of four seeds it captured: the match is won by elimination or by
domination. The rules of the game come as PDF, in English and in French.")

include(CPack)
