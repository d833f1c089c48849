# The settings file: plain C++ without Qt, so its tests and a fuzzer can link it alone.
add_library(mirvak_settings STATIC
  ${CMAKE_CURRENT_LIST_DIR}/settings_file.cpp ${CMAKE_CURRENT_LIST_DIR}/settings_file.h)
target_include_directories(mirvak_settings PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(mirvak_windows PUBLIC mirvak_settings)
