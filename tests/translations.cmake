# Every text of the program has its translation in each translations/mirvak_*.ts, and no
# translation is left of a text that is gone: lupdate over the sources, into a copy.
if(NOT MIRVAK_LUPDATE)
  message(FATAL_ERROR "lupdate of Qt 6 not found (Debian: qt6-l10n-tools); the translation "
                      "check needs it")
endif()
file(GLOB MIRVAK_TS_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/mirvak_*.ts)
foreach(ts ${MIRVAK_TS_FILES})
  get_filename_component(name ${ts} NAME_WE)
  add_test(NAME ${name}_complete_after_lupdate
    COMMAND ${CMAKE_COMMAND} -DLUPDATE=${MIRVAK_LUPDATE} -DROOT=${PROJECT_SOURCE_DIR} -DTS=${ts}
            -DCHECK=ON -DOUT_DIR=${CMAKE_CURRENT_BINARY_DIR}/lupdate
            -P ${PROJECT_SOURCE_DIR}/translations/lupdate.cmake)
  set_tests_properties(${name}_complete_after_lupdate PROPERTIES TIMEOUT 60)
endforeach()
list(GET MIRVAK_TS_FILES 0 mirvak_first_ts)
add_test(NAME translation_check_catches_missing_and_vanished
  COMMAND ${CMAKE_COMMAND} -DLUPDATE=${MIRVAK_LUPDATE} -DROOT=${PROJECT_SOURCE_DIR}
          -DTS=${mirvak_first_ts} -DOUT_DIR=${CMAKE_CURRENT_BINARY_DIR}/lupdate-faults
          -DSCRIPT=${PROJECT_SOURCE_DIR}/translations/lupdate.cmake
          -P ${CMAKE_CURRENT_SOURCE_DIR}/translations_check_catches.cmake)
set_tests_properties(translation_check_catches_missing_and_vanished PROPERTIES TIMEOUT 60)

# The desktop entry and the AppStream data (as the build wrote it) in both languages, still
# valid. A cross build writes no AppStream data.
if(TARGET mirvak_pages_written)
  add_test(NAME desktop_entry_and_appstream_in_both_languages
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/desktop_languages_test.sh
            ${PROJECT_SOURCE_DIR}/packaging/io.github.mirvak.Mirvak.desktop
            ${MIRVAK_PAGES_DIR}/io.github.mirvak.Mirvak.metainfo.xml)
  set_tests_properties(desktop_entry_and_appstream_in_both_languages PROPERTIES TIMEOUT 60)
endif()
