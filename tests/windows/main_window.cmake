mirvak_test(main_window_tests main_window_test.cpp command_line_test.cpp qt_surface_test.cpp QT
  LIBS mirvak_windows mirvak_test_support)
# The board on a high-density screen: drawn at the device's pixels.
add_test(NAME main_window_at_device_pixel_ratio_2
  COMMAND main_window_tests --gtest_filter=Form1.ДоскаРисуетсяНаПлотностиУстройства)
set_tests_properties(main_window_at_device_pixel_ratio_2 PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2")
