# Where the game lives when installed, and its help pages beside it.
#
# The program opens <folder of its executable>/Pomoc/index.htm, so the executable and the Pomoc
# folder are kept together in <prefix>/lib/glowolamacz (a program's private folder, as Debian
# keeps them); <prefix>/bin/glowolamacz is a relative symbolic link to it (the running program sees the real folder through /proc/self/exe). The
# menu entry and the icon go to their freedesktop places under <prefix>/share.

include(GNUInstallDirs)

set(GLOW_HELP_SOURCE_DIR ${PROJECT_SOURCE_DIR}/resources/Pomoc)
set(GLOW_PROGRAM_DIR lib/glowolamacz)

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

    # The link and the menu entry are made at install time, so that a prefix given to
    # `cmake --install --prefix` is the one they name.
    install(CODE "
        set(root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
        file(MAKE_DIRECTORY \"\${root}/${CMAKE_INSTALL_BINDIR}\")
        file(RELATIVE_PATH program \"\${root}/${CMAKE_INSTALL_BINDIR}\"
             \"\${root}/${GLOW_PROGRAM_DIR}/$<TARGET_FILE_NAME:${target}>\")
        file(CREATE_LINK \"\${program}\" \"\${root}/${CMAKE_INSTALL_BINDIR}/${target}\" SYMBOLIC)
        message(STATUS \"Installing: \${root}/${CMAKE_INSTALL_BINDIR}/${target}\")
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES
             \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${target}\")

        set(GLOW_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${target}\")
        configure_file(\"${PROJECT_SOURCE_DIR}/resources/desktop/glowolamacz.desktop.in\"
                       \"\${root}/${CMAKE_INSTALL_DATADIR}/applications/glowolamacz.desktop\"
                       @ONLY)
        message(STATUS \"Installing: \${root}/${CMAKE_INSTALL_DATADIR}/applications/glowolamacz.desktop\")
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES
             \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/glowolamacz.desktop\")
    ")

    foreach(size 48 256)
        install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/glowolamacz-${size}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME glowolamacz.png)
    endforeach()
endfunction()
