# SPDX-FileCopyrightText: 2026 The Glowolamacz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the game lives when installed, and its help pages beside it.
#
# The program opens <folder of its executable>/Pomoc/index.htm, so the executable and the Pomoc
# folder are kept together in <prefix>/lib/glowolamacz (a program's private folder, as Debian
# keeps them); <prefix>/bin/glowolamacz (<prefix>/games in the Debian package: GLOW_LINK_DIR) is a
# relative symbolic link to it (the running program sees the real folder through
# /proc/self/exe). The menu entry, the icons, the software-centre metadata, the board-file type
# and the manual page go to their freedesktop and FHS places under <prefix>/share.

include(GNUInstallDirs)

set(GLOW_HELP_SOURCE_DIR ${PROJECT_SOURCE_DIR}/resources/Pomoc)
set(GLOW_PROGRAM_DIR lib/glowolamacz)
set(GLOW_LINK_DIR ${CMAKE_INSTALL_BINDIR} CACHE STRING
    "Folder under the prefix that holds the link to the game (Debian: games)")
set(GLOW_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/resources/desktop)

# glow_help_beside(<target>): copies the help pages next to the built executable, so a program
# run from the build tree finds them too; recopied whenever a page changes.
function(glow_help_beside target)
    file(GLOB_RECURSE pages CONFIGURE_DEPENDS ${GLOW_HELP_SOURCE_DIR}/*)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}-help.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -E rm -rf $<TARGET_FILE_DIR:${target}>/Pomoc
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${GLOW_HELP_SOURCE_DIR}
                $<TARGET_FILE_DIR:${target}>/Pomoc
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${pages}
        COMMENT "Copying the help pages beside ${target}"
        VERBATIM)
    add_custom_target(${target}_help ALL DEPENDS ${stamp})
    add_dependencies(${target} ${target}_help)
endfunction()

# glow_install_game(<target>): the install rules of the game executable.
function(glow_install_game target)
    install(TARGETS ${target} RUNTIME DESTINATION ${GLOW_PROGRAM_DIR})
    install(DIRECTORY ${GLOW_HELP_SOURCE_DIR}/ DESTINATION ${GLOW_PROGRAM_DIR}/Pomoc)

    # The link and the menu entry are made at install time, by a script of their own.
    set(GLOW_LINK_NAME ${target})
    set(GLOW_PROGRAM ${GLOW_PROGRAM_DIR}/${target}${CMAKE_EXECUTABLE_SUFFIX})
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}-install-links.cmake)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/GlowInstallLinks.cmake.in ${script} @ONLY)
    install(SCRIPT ${script})

    foreach(size 48 256)
        install(FILES ${GLOW_DESKTOP_DIR}/glowolamacz-${size}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME glowolamacz.png)
    endforeach()
    install(FILES ${GLOW_DESKTOP_DIR}/org.example.glowolamacz.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${GLOW_DESKTOP_DIR}/glowolamacz-mime.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME glowolamacz.xml)
    install(FILES ${GLOW_DESKTOP_DIR}/glowolamacz.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endfunction()
