# The real program in a real X server. The scripts take the board's geometry from
# mirvak_geometry, so they click and measure with the game's own numbers.
if(CMAKE_CROSSCOMPILING)
  # These drive a Linux program; the Windows one is tried from its zip by tools/windows.sh.
  message(STATUS "Cross-compiling: the program tests under Xvfb are left out")
  return()
endif()
if(NOT MIRVAK_GUI)
  return()
endif()
find_program(XVFB Xvfb REQUIRED)
set(XVFB_RUN bash ${PROJECT_SOURCE_DIR}/tools/xvfb-run.sh)

# Each program test has a server of its own (a free display, a compositor's own sockets), its
# own copy of the program and its settings folder, and its own session bus and sound server
# where it needs one, so several run at once. Each counts as two of ctest's -j: the game, the
# server and the tools that drive them. A test that times the game against a limit says so
# with the label timing and runs alone (RUN_SERIAL). The label program names them all; the
# label player those whose behaviour hangs on the sound player, which alone run again in the
# build without SDL2 (tools/stages/05-silent-build.sh). Their COST starts them before the unit
# tests where ctest has no times of its own yet (a new build folder), the longest first, so
# that none is left to end the run alone.
function(program_test_properties name)
  set_tests_properties(${name} PROPERTIES TIMEOUT 120 PROCESSORS 2 LABELS program COST 50)
endfunction()

# program_test(NAME SCRIPT [ARGS...]): tests/program/SCRIPT against the built program, under an
# X server of its own (tools/xvfb-run.sh: a free display, and no reset when the last client
# leaves, which refused a game started during it).
function(program_test name script)
  add_test(NAME ${name}
    COMMAND ${XVFB_RUN} -s "-screen 0 1024x768x24"
            bash ${CMAKE_CURRENT_SOURCE_DIR}/program/${script} ${MIRVAK_RUNTIME_DIR} ${ARGN})
  program_test_properties(${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "MIRVAK_GEOMETRY=$<TARGET_FILE:mirvak_geometry>;MIRVAK_MENU_KEYS=$<TARGET_FILE:mirvak_menu_keys>")
endfunction()

program_test(program_under_xvfb program_test.sh)
# A new player's first start, game and exit, on whichever player the build has.
set_property(TEST program_under_xvfb APPEND PROPERTY LABELS player)
# The clock's counter on the screen, with and without X's shared memory.
program_test(program_clock_under_xvfb clock_test.sh)
# The largest board, scrolled so that its far corner, out of view while drawn, shows.
program_test(program_large_board_under_xvfb large_board_test.sh)
# The largest board without guessing: the window answers while its board is being laid.
program_test(program_busy_board_under_xvfb busy_board_test.sh)
# It holds the window's repaint to 100 ms: no other test's load beside it.
set_property(TEST program_busy_board_under_xvfb APPEND PROPERTY LABELS timing)
set_tests_properties(program_busy_board_under_xvfb PROPERTIES RUN_SERIAL ON)
# The grid at fractional scales, at a compositor's scaling down, and at the zoom's steps.
program_test(program_scales_under_xvfb scale_test.sh $<TARGET_FILE:mirvak_grid_check>)
# A board too large for the screen at its zoom, drawn smaller: on 1920 × 1080 at scale 2, and
# at 3 × on 1366 × 768.
function(program_test_on_screen name screen script)
  add_test(NAME ${name}
    COMMAND ${XVFB_RUN} -s "-screen 0 ${screen}x24"
            bash ${CMAKE_CURRENT_SOURCE_DIR}/program/${script} ${MIRVAK_RUNTIME_DIR} ${ARGN})
  program_test_properties(${name})
endfunction()
program_test_on_screen(program_fits_1920x1080_at_scale_2 1920x1080 fit_test.sh
  $<TARGET_FILE:mirvak_grid_check> 2 100)
program_test_on_screen(program_fits_1366x768_at_zoom_3 1366x768 fit_test.sh
  $<TARGET_FILE:mirvak_grid_check> 1 300)
# What reaches the sound device, and which file each sound name plays in both schemes; a
# silent build has no device.
if(MIRVAK_SOUND_PLAYER STREQUAL "SDL2")
  program_test(program_sounds_under_xvfb sound_test.sh)
  program_test(program_sound_files_under_xvfb sound_files_test.sh)
  # A real sound server of the test's own (PulseAudio, a null sink whose monitor it records):
  # every sound of both schemes whole and in order, and heard again once the server is back.
  # mirvak_sound_match (tests/sound) compares the recording with the wave files.
  program_test(program_through_a_sound_server sound_server_test.sh
    $<TARGET_FILE:mirvak_sound_match> $<TARGET_FILE:mirvak_seed_board>)
  # Left out (77) only where PulseAudio is missing and MIRVAK_SYSTEM_TESTS is not 1.
  # It hears the sounds in real time, and a sound server starved for a moment records a gap
  # (one did, beside the other tests and builds): it runs alone.
  set_tests_properties(program_through_a_sound_server PROPERTIES SKIP_RETURN_CODE 77 COST 200
    RUN_SERIAL ON)
  set_property(TEST program_through_a_sound_server APPEND PROPERTY LABELS timing)
endif()
# A session manager of the smallest kind (libSM's side of a desktop's session), so that the
# session's save request reaches the real game.
find_path(MIRVAK_SM_INCLUDE X11/SM/SMlib.h REQUIRED)
find_library(MIRVAK_SM_LIB SM REQUIRED)
find_library(MIRVAK_ICE_LIB ICE REQUIRED)
add_executable(mirvak_session_manager ${CMAKE_CURRENT_SOURCE_DIR}/program/session_manager.cpp)
target_include_directories(mirvak_session_manager PRIVATE ${MIRVAK_SM_INCLUDE})
target_link_libraries(mirvak_session_manager PRIVATE ${MIRVAK_SM_LIB} ${MIRVAK_ICE_LIB})
program_test(program_ended_from_outside end_test.sh $<TARGET_FILE:mirvak_session_manager>)
# Every way the game ends, the sound's window open among them: the player is shut down with it.
set_property(TEST program_ended_from_outside APPEND PROPERTY LABELS player)
program_test(program_in_a_read_only_folder readonly_folder_test.sh)
# An unmapped window pauses the game until the player goes on.
program_test(program_hidden_pauses_under_xvfb hidden_test.sh)
# Its screenshots take in the clock, so its running steps must fit in one of the clock's
# seconds: beside the other tests they did not, and it failed.
set_property(TEST program_hidden_pauses_under_xvfb APPEND PROPERTY LABELS timing)
set_tests_properties(program_hidden_pauses_under_xvfb PROPERTIES RUN_SERIAL ON)
program_test(program_records_under_xvfb records_test.sh)
# A win on a board laid without guessing lands in the files kept apart, not in records.ini.
program_test(program_no_guess_records_under_xvfb no_guess_records_test.sh)
# A whole game won with the keyboard alone, on a board the seed fixes.
add_executable(mirvak_seed_board ${CMAKE_CURRENT_SOURCE_DIR}/program/seed_board.cpp)
target_link_libraries(mirvak_seed_board PRIVATE mirvak_rules)
program_test(program_keyboard_under_xvfb keyboard_test.sh $<TARGET_FILE:mirvak_seed_board>)
# Победа открытием and Вопросительные знаки, played as a new user would.
program_test(program_options_play_under_xvfb options_play_test.sh $<TARGET_FILE:mirvak_seed_board>)
# Boards without guessing played by the hint alone, and the hint's and the loss's line as a
# screen reader hears them, in both languages.
program_test(program_hint_under_xvfb hint_test.sh $<TARGET_FILE:mirvak_seed_board>)
# The keys that choose a menu item by its caption, from the game's own menus (MIRVAK_MENU_KEYS).
add_executable(mirvak_menu_keys ${CMAKE_CURRENT_SOURCE_DIR}/windows/menu_keys.cpp)
target_link_libraries(mirvak_menu_keys PRIVATE mirvak_windows mirvak_language)
program_test(program_keys_on_every_layout layouts_test.sh)
# Statistics and board numbers: three games counted, a number copied and typed in after a
# restart, a lost board played again.
find_package(Qt6 6.4 REQUIRED COMPONENTS Gui)
add_executable(mirvak_clipboard ${CMAKE_CURRENT_SOURCE_DIR}/support/clipboard.cpp)
target_link_libraries(mirvak_clipboard PRIVATE Qt6::Gui)
program_test(program_statistics_under_xvfb statistics_test.sh $<TARGET_FILE:mirvak_seed_board>
  $<TARGET_FILE:mirvak_clipboard>)
program_test(program_messages_in_the_interfaces_language messages_language_test.sh)
# A damaged options.ini: reported line by line, rewritten whole at the next change.
program_test(program_options_file_under_xvfb options_test.sh)
# Links, a link loop, a game.ini that cannot be written, a name of emoji.
program_test(program_odd_files_under_xvfb files_test.sh)
# The real program in the desktop's language.
program_test(program_in_the_desktops_language language_test.sh)
# The real program through a screen reader's client: a board won and lost by the accessibility
# tree alone, in both languages.
program_test(program_with_a_screen_reader screen_reader_test.sh)
# The records window's figures through a screen reader's client, in both languages.
program_test(program_records_with_a_screen_reader records_reader_test.sh)
# The real screen reader, Orca, speaking into a file: a board won and one lost by what it said
# alone, what it says after each key, and the dialogs read line by line, in both languages.
program_test(program_with_orca orca_test.sh)
# Each of its games must end within 55 s, heard through a screen reader that answers slowly on
# a loaded machine (it ran out of time beside the other program tests): it runs alone.
set_tests_properties(program_with_orca PROPERTIES SKIP_RETURN_CODE 77 COST 400 RUN_SERIAL ON
  TIMEOUT 240)
set_property(TEST program_with_orca APPEND PROPERTY LABELS timing)
set_tests_properties(program_hint_under_xvfb program_statistics_under_xvfb
  program_keys_on_every_layout program_with_a_screen_reader PROPERTIES COST 100)

# No window at all: the errors of a start that cannot go on.
add_test(NAME program_start_errors
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/program/start_errors_test.sh ${MIRVAK_RUNTIME_DIR})
set_tests_properties(program_start_errors PROPERTIES TIMEOUT 60)

# The same program on a Wayland compositor of its own, natively (tools/wayland-run.sh: a
# headless sway), with the tests' own virtual keyboard and pointer.
enable_language(C)
find_package(PkgConfig REQUIRED)
pkg_check_modules(MIRVAK_WAYLAND_INPUT REQUIRED IMPORTED_TARGET wayland-client xkbcommon)
find_program(WAYLAND_SCANNER wayland-scanner REQUIRED)
set(protocols ${CMAKE_CURRENT_SOURCE_DIR}/support/wayland)
set(generated ${CMAKE_CURRENT_BINARY_DIR}/wayland)
set(protocol_sources)
foreach(protocol virtual-keyboard-unstable-v1 wlr-virtual-pointer-unstable-v1)
  add_custom_command(
    OUTPUT ${generated}/${protocol}-client-protocol.h ${generated}/${protocol}-protocol.c
    COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}
    COMMAND ${WAYLAND_SCANNER} client-header ${protocols}/${protocol}.xml
            ${generated}/${protocol}-client-protocol.h
    COMMAND ${WAYLAND_SCANNER} private-code ${protocols}/${protocol}.xml
            ${generated}/${protocol}-protocol.c
    DEPENDS ${protocols}/${protocol}.xml)
  list(APPEND protocol_sources ${generated}/${protocol}-client-protocol.h
       ${generated}/${protocol}-protocol.c)
endforeach()
add_executable(mirvak_wayland_input ${protocols}/wayland_input.c ${protocol_sources})
target_include_directories(mirvak_wayland_input PRIVATE ${generated})
target_link_libraries(mirvak_wayland_input PRIVATE PkgConfig::MIRVAK_WAYLAND_INPUT)

# wayland_test(NAME SCRIPT [ARGS...]): tests/program/SCRIPT on a compositor of its own.
function(wayland_test name script)
  add_test(NAME ${name}
    COMMAND bash ${PROJECT_SOURCE_DIR}/tools/wayland-run.sh
            bash ${CMAKE_CURRENT_SOURCE_DIR}/program/${script} ${MIRVAK_RUNTIME_DIR} ${ARGN})
  program_test_properties(${name})
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77
    ENVIRONMENT "MIRVAK_GEOMETRY=$<TARGET_FILE:mirvak_geometry>;MIRVAK_MENU_KEYS=$<TARGET_FILE:mirvak_menu_keys>;MIRVAK_WAYLAND_INPUT=$<TARGET_FILE:mirvak_wayland_input>;MIRVAK_ON_WAYLAND=1;MIRVAK_SOUND_PLAYER=${MIRVAK_SOUND_PLAYER}")
endfunction()

wayland_test(program_keys_on_every_layout_on_wayland layouts_test.sh)
wayland_test(program_on_wayland wayland_test.sh $<TARGET_FILE:mirvak_seed_board>)
set_tests_properties(program_on_wayland PROPERTIES COST 200)
# The grid as the compositor shows it at fractional output scales.
wayland_test(program_scales_on_wayland wayland_scale_test.sh $<TARGET_FILE:mirvak_grid_check>)
# The accessibility tree as a screen reader's client reads it, on Wayland.
wayland_test(program_with_a_screen_reader_on_wayland screen_reader_test.sh)
