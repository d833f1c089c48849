# Install rules and the Debian package (cpack -G DEB).
#
# The program looks for game.ini and wav/ in its own folder, and that folder is the one that
# holds the real executable (Qt resolves /proc/self/exe, so symlinks are followed). So the
# executable and its sounds share a private folder, and bin/ only holds a relative symlink:
#   bin/mirvak -> ../lib/mirvak/mirvak, lib/mirvak/wav/*.wav
# Installed, the game keeps its settings per user, never in that folder.
if(NOT MIRVAK_GUI)
  message(STATUS "Packaging: MIRVAK_GUI is off, no program to install")
  return()
endif()

include(GNUInstallDirs)

set(MIRVAK_APP_ID io.github.mirvak.Mirvak)
set(MIRVAK_INSTALL_PKGDIR ${CMAKE_INSTALL_LIBDIR}/mirvak
    CACHE STRING "Folder of the program and its sounds, relative to the prefix")
# Debian's policy puts games in /usr/games, where the package has its launcher; an install
# from source keeps it where every PATH has it.
set(MIRVAK_INSTALL_LAUNCHERDIR ${CMAKE_INSTALL_BINDIR}
    CACHE STRING "Folder of the launcher on the PATH, relative to the prefix")
set(mirvak_packaging_src ${PROJECT_SOURCE_DIR}/packaging)
set(mirvak_packaging_bin ${PROJECT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${mirvak_packaging_bin})

install(TARGETS mirvak RUNTIME DESTINATION ${MIRVAK_INSTALL_PKGDIR})
# The mark of an installed copy: with it the game never writes its own folder, whoever runs it
# (a build tree or an unpacked zip has none and keeps game.ini beside the program).
install(FILES ${mirvak_packaging_src}/installed-copy DESTINATION ${MIRVAK_INSTALL_PKGDIR})
# What the build copied beside the program is exactly what it reads there.
install(DIRECTORY ${MIRVAK_RUNTIME_DIR}/wav/ DESTINATION ${MIRVAK_INSTALL_PKGDIR}/wav
        FILES_MATCHING PATTERN "*.wav")

# The launcher on the PATH. Relative, so it stays right under any prefix and in the package.
# Both folders are taken below one root so that relative destinations stay relative.
foreach(dir LAUNCHERDIR PKGDIR)
  set(d ${MIRVAK_INSTALL_${dir}})
  if(NOT IS_ABSOLUTE "${d}")
    set(d /${d})
  endif()
  set(mirvak_full_${dir} ${d})
endforeach()
file(RELATIVE_PATH mirvak_launcher_target ${mirvak_full_LAUNCHERDIR} ${mirvak_full_PKGDIR}/mirvak)
file(CREATE_LINK ${mirvak_launcher_target} ${mirvak_packaging_bin}/mirvak SYMBOLIC)
install(FILES ${mirvak_packaging_bin}/mirvak DESTINATION ${MIRVAK_INSTALL_LAUNCHERDIR})

# The applications menu: the desktop entry, its AppStream data, the icon in every size.
install(FILES ${mirvak_packaging_src}/${MIRVAK_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
if(TARGET mirvak_pages_written)
  install(FILES ${MIRVAK_PAGES_DIR}/${MIRVAK_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()
file(GLOB mirvak_icons CONFIGURE_DEPENDS
     ${mirvak_packaging_src}/icons/hicolor/*/apps/mirvak.png
     ${mirvak_packaging_src}/icons/hicolor/scalable/apps/mirvak.svg)
if(NOT mirvak_icons)
  message(STATUS "Packaging: no icons in packaging/icons/hicolor yet, the menu entry has none")
endif()
foreach(icon ${mirvak_icons})
  # The theme looks an icon up by the name in the desktop entry, which is the application's id.
  file(RELATIVE_PATH rel ${mirvak_packaging_src}/icons/hicolor ${icon})
  get_filename_component(size_dir ${rel} DIRECTORY)
  get_filename_component(ext ${icon} LAST_EXT)
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size_dir}
          RENAME ${MIRVAK_APP_ID}${ext})
endforeach()

# The manual page and the changelog, compressed as Debian keeps them (gzip -n: no time stamp,
# so two builds give the same bytes).
find_program(MIRVAK_GZIP gzip REQUIRED)
# The manual page is the one the build wrote (cmake/pages.cmake).
set(mirvak_gz_outputs)
set(mirvak_gz_pairs "${mirvak_packaging_src}/changelog|changelog.gz")
if(TARGET mirvak_pages_written)
  list(APPEND mirvak_gz_pairs "${MIRVAK_PAGES_DIR}/mirvak.6|mirvak.6.gz")
endif()
foreach(pair ${mirvak_gz_pairs})
  string(REPLACE "|" ";" pair ${pair})
  list(GET pair 0 in)
  list(GET pair 1 out)
  add_custom_command(OUTPUT ${mirvak_packaging_bin}/${out}
    COMMAND ${MIRVAK_GZIP} -9nc ${in} > ${mirvak_packaging_bin}/${out}
    DEPENDS ${in} VERBATIM)
  list(APPEND mirvak_gz_outputs ${mirvak_packaging_bin}/${out})
endforeach()
add_custom_target(mirvak_packaging_docs ALL DEPENDS ${mirvak_gz_outputs})
if(TARGET mirvak_pages_written)
  install(FILES ${mirvak_packaging_bin}/mirvak.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endif()
install(FILES ${mirvak_packaging_src}/copyright ${mirvak_packaging_bin}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mirvak)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Мирвак developers")
set(CPACK_PACKAGE_CONTACT "Mirvak maintainers <maintainers@mirvak.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mine-clearing game of logic against the clock")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://mirvak.github.io/")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The staging script strips the program itself, keeping its debug data apart, and moves the
# launcher to /usr/games.
set(CPACK_STRIP_FILES OFF)
find_program(MIRVAK_OBJCOPY NAMES ${CMAKE_OBJCOPY} objcopy REQUIRED)
find_program(MIRVAK_STRIP NAMES ${CMAKE_STRIP} strip REQUIRED)
set(CPACK_MIRVAK_OBJCOPY ${MIRVAK_OBJCOPY}) # CPack hands its scripts only CPACK_ variables
set(CPACK_MIRVAK_STRIP ${MIRVAK_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/deb_staging.cmake)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows name DejaVu Sans as their stand-in font and the sound dialog DejaVu Serif
# Condensed; shlibdeps cannot see what fontconfig loads. Wayland sessions get Qt's own plugin
# from qt6-wayland; without it Qt runs through XWayland.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
# The sound player loads SDL2 at run time, after the first frame: shlibdeps cannot see it.
if(MIRVAK_SOUND_PLAYER STREQUAL "SDL2")
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libsdl2-2.0-0 (>= 2.0.7)")
endif()
# Qt's own texts (the standard buttons) in the player's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-extra, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS qt6-wayland)
# CPack puts the summary above this as the first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Мирвак is a single-player mine-clearing game. Open the cells of the board
with the left mouse button, flag the mines with the right one, and press
Space to flag the mines around every fully resolved cell at once. Levels
from the menu and boards of your own size up to 30 x 24, two sound schemes,
and a chart of your flags over time when you win.")
include(CPack)
