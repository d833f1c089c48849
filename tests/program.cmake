# The real program in a real X server.
if(CMAKE_CROSSCOMPILING)
  # These drive a Linux program; the Windows one is tried from its zip by tools/windows.sh.
  message(STATUS "Cross-compiling: the program tests under Xvfb are left out")
  return()
endif()
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN AND MIRVAK_GUI)
  add_test(NAME program_under_xvfb
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24"
            bash ${CMAKE_CURRENT_SOURCE_DIR}/program/program_test.sh ${MIRVAK_RUNTIME_DIR})
  set_tests_properties(program_under_xvfb PROPERTIES TIMEOUT 120 RUN_SERIAL ON)
endif()
if(XVFB_RUN AND MIRVAK_GUI)
  add_test(NAME program_sounds_under_xvfb
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24"
            bash ${CMAKE_CURRENT_SOURCE_DIR}/program/sound_test.sh ${MIRVAK_RUNTIME_DIR})
  set_tests_properties(program_sounds_under_xvfb PROPERTIES TIMEOUT 120 RUN_SERIAL ON)
endif()
