# The records window and the name window.
mirvak_test(records_window_tests records_window_test.cpp QT LIBS mirvak_windows)
