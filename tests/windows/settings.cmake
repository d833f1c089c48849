mirvak_test(settings_tests
  ${CMAKE_CURRENT_LIST_DIR}/settings_parse_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings_file_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings_folder_test.cpp
  LIBS mirvak_settings)
