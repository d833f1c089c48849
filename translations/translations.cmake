# The translations: each translations/mirvak_<language>.ts is compiled by lrelease into a .qm
# and embedded in `target` under :/i18n, so the program still needs nothing but its own folder.
# Russian, the language of the source texts, has no file.
set(MIRVAK_TRANSLATIONS_DIR ${CMAKE_CURRENT_LIST_DIR})
file(GLOB MIRVAK_TS_FILES CONFIGURE_DEPENDS ${MIRVAK_TRANSLATIONS_DIR}/mirvak_*.ts)

# The linguist tools run on the build machine. A cross build's target Qt has none of its own:
# they come from the host Qt (QT_HOST_PATH), as moc and rcc do.
set(mirvak_linguist_hints)
foreach(prefix ${QT_HOST_PATH} ${QT6_INSTALL_PREFIX})
  list(APPEND mirvak_linguist_hints ${prefix}/${QT6_HOST_INFO_BINDIR} ${prefix}/${QT6_INSTALL_BINS}
       ${prefix}/bin ${prefix}/lib/qt6/bin ${prefix}/libexec)
endforeach()
list(APPEND mirvak_linguist_hints /usr/lib/qt6/bin)
find_program(MIRVAK_LRELEASE NAMES lrelease lrelease-qt6 lrelease6 HINTS ${mirvak_linguist_hints}
             NO_CMAKE_FIND_ROOT_PATH)
find_program(MIRVAK_LUPDATE NAMES lupdate lupdate-qt6 lupdate6 HINTS ${mirvak_linguist_hints}
             NO_CMAKE_FIND_ROOT_PATH)
# Without lrelease the program would quietly come out in Russian only.
if(NOT MIRVAK_LRELEASE)
  message(FATAL_ERROR "lrelease of Qt 6 not found (Debian: qt6-l10n-tools); set MIRVAK_LRELEASE "
                      "to its path, or QT_HOST_PATH to the host Qt of a cross build")
endif()
if(NOT MIRVAK_TS_FILES)
  message(FATAL_ERROR "no translations/mirvak_*.ts")
endif()

set(mirvak_qm_files)
foreach(ts ${MIRVAK_TS_FILES})
  get_filename_component(name ${ts} NAME_WE)
  set(qm ${CMAKE_CURRENT_BINARY_DIR}/i18n/${name}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/i18n
    COMMAND ${MIRVAK_LRELEASE} -silent -nounfinished ${ts} -qm ${qm}
    DEPENDS ${ts} VERBATIM)
  list(APPEND mirvak_qm_files ${qm})
endforeach()
qt_add_resources(${MIRVAK_TRANSLATIONS_TARGET} mirvak_translations PREFIX /i18n
                 BASE ${CMAKE_CURRENT_BINARY_DIR}/i18n FILES ${mirvak_qm_files})
