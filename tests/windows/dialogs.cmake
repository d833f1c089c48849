# The field size dialog and the victory window.
mirvak_test(dialog_entry_parsing_tests dialog_entry_parsing_test.cpp LIBS mirvak_windows)
mirvak_test(field_size_dialog_tests field_size_dialog_test.cpp QT LIBS mirvak_windows mirvak_test_support)
mirvak_test(victory_window_tests victory_window_test.cpp QT LIBS mirvak_windows mirvak_test_support)
