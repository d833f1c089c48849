mirvak_test(about_sysinfo_test about_sysinfo_test.cpp LIBS mirvak_sysinfo)
mirvak_test(about_box_test about_box_test.cpp QT LIBS mirvak_windows)
mirvak_test(about_pictures_test about_pictures_test.cpp QT LIBS mirvak_windows)
