# The settings file: plain C++ without Qt, so its tests and a fuzzer link it without a window.
add_library(mirvak_settings STATIC
  ${CMAKE_CURRENT_LIST_DIR}/settings_file.cpp ${CMAKE_CURRENT_LIST_DIR}/settings_file.h)
target_include_directories(mirvak_settings PUBLIC ${PROJECT_SOURCE_DIR})
# Only for the largest board the game can lay out, so the two can never disagree.
target_link_libraries(mirvak_settings PRIVATE mirvak_state)
target_link_libraries(mirvak_windows PUBLIC mirvak_settings)
