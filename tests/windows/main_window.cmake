mirvak_test(main_window_tests main_window_test.cpp command_line_test.cpp QT
  LIBS mirvak_windows mirvak_test_support)
