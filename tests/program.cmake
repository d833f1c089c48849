# The real program in a real X server. The scripts take the board's geometry from
# mirvak_geometry, so they click and measure with the game's own numbers.
if(MIRVAK_GUI)
  find_program(XVFB_RUN xvfb-run REQUIRED)
  add_executable(mirvak_geometry program/geometry.cpp)
  target_link_libraries(mirvak_geometry PRIVATE mirvak_rules)
  set_target_properties(mirvak_geometry PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  add_test(NAME program_under_xvfb
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24"
            bash ${CMAKE_CURRENT_SOURCE_DIR}/program/program_test.sh ${MIRVAK_RUNTIME_DIR})
  set_tests_properties(program_under_xvfb PROPERTIES
    TIMEOUT 120 RUN_SERIAL ON ENVIRONMENT "MIRVAK_GEOMETRY=$<TARGET_FILE:mirvak_geometry>")
  # What reaches the sound device; a silent build has none.
  if(MIRVAK_SOUND_PLAYER STREQUAL "SDL2")
    add_test(NAME program_sounds_under_xvfb
      COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24"
              bash ${CMAKE_CURRENT_SOURCE_DIR}/program/sound_test.sh ${MIRVAK_RUNTIME_DIR})
    set_tests_properties(program_sounds_under_xvfb PROPERTIES
      TIMEOUT 120 RUN_SERIAL ON ENVIRONMENT "MIRVAK_GEOMETRY=$<TARGET_FILE:mirvak_geometry>")
    # Which file each sound name plays, in both schemes.
    add_test(NAME program_sound_files_under_xvfb
      COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24"
              bash ${CMAKE_CURRENT_SOURCE_DIR}/program/sound_files_test.sh ${MIRVAK_RUNTIME_DIR})
    set_tests_properties(program_sound_files_under_xvfb PROPERTIES
      TIMEOUT 120 RUN_SERIAL ON ENVIRONMENT "MIRVAK_GEOMETRY=$<TARGET_FILE:mirvak_geometry>")
  endif()
endif()
if(MIRVAK_GUI)
  add_test(NAME program_ended_from_outside
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24"
            bash ${CMAKE_CURRENT_SOURCE_DIR}/program/end_test.sh ${MIRVAK_RUNTIME_DIR})
  set_tests_properties(program_ended_from_outside PROPERTIES TIMEOUT 120 RUN_SERIAL ON
    ENVIRONMENT "MIRVAK_GEOMETRY=$<TARGET_FILE:mirvak_geometry>")
endif()
if(MIRVAK_GUI)
  add_test(NAME program_start_errors
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/program/start_errors_test.sh ${MIRVAK_RUNTIME_DIR})
  set_tests_properties(program_start_errors PROPERTIES TIMEOUT 60)
endif()
if(MIRVAK_GUI)
  add_test(NAME program_in_a_read_only_folder
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24"
            bash ${CMAKE_CURRENT_SOURCE_DIR}/program/readonly_folder_test.sh ${MIRVAK_RUNTIME_DIR})
  set_tests_properties(program_in_a_read_only_folder PROPERTIES TIMEOUT 120 RUN_SERIAL ON
    ENVIRONMENT "MIRVAK_GEOMETRY=$<TARGET_FILE:mirvak_geometry>")
endif()
if(XVFB_RUN AND MIRVAK_GUI)
  add_test(NAME program_records_under_xvfb
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24"
            bash ${CMAKE_CURRENT_SOURCE_DIR}/program/records_test.sh ${MIRVAK_RUNTIME_DIR})
  set_tests_properties(program_records_under_xvfb PROPERTIES TIMEOUT 120 RUN_SERIAL ON)
endif()
# A whole game won with the keyboard alone, on a board the seed fixes.
if(XVFB_RUN AND MIRVAK_GUI)
  add_executable(mirvak_seed_board ${CMAKE_CURRENT_SOURCE_DIR}/program/seed_board.cpp)
  target_link_libraries(mirvak_seed_board PRIVATE mirvak_rules)
  add_test(NAME program_keyboard_under_xvfb
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24"
            bash ${CMAKE_CURRENT_SOURCE_DIR}/program/keyboard_test.sh ${MIRVAK_RUNTIME_DIR}
            $<TARGET_FILE:mirvak_seed_board>)
  set_tests_properties(program_keyboard_under_xvfb PROPERTIES TIMEOUT 120 RUN_SERIAL ON)
endif()
# A damaged options.ini: reported line by line, rewritten whole at the next change.
if(MIRVAK_GUI)
  add_test(NAME program_options_file_under_xvfb
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24"
            bash ${CMAKE_CURRENT_SOURCE_DIR}/program/options_test.sh ${MIRVAK_RUNTIME_DIR})
  set_tests_properties(program_options_file_under_xvfb PROPERTIES TIMEOUT 120 RUN_SERIAL ON)
endif()
# The real program in the desktop's language.
if(MIRVAK_GUI)
  add_test(NAME program_in_the_desktops_language
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24"
            bash ${CMAKE_CURRENT_SOURCE_DIR}/program/language_test.sh ${MIRVAK_RUNTIME_DIR})
  set_tests_properties(program_in_the_desktops_language PROPERTIES TIMEOUT 120 RUN_SERIAL ON)
endif()
