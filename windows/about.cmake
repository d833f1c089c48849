# The about box. Finding the system information tool is plain C++, tested without Qt.
add_library(mirvak_sysinfo STATIC registry.cpp registry.h sysinfo.cpp sysinfo.h)
target_include_directories(mirvak_sysinfo PUBLIC ${PROJECT_SOURCE_DIR})
if(WIN32)
  target_link_libraries(mirvak_sysinfo PRIVATE advapi32)
endif()

target_sources(mirvak_windows PRIVATE about_box.cpp about_box.h pictures.cpp pictures.h)
target_link_libraries(mirvak_windows PUBLIC mirvak_sysinfo)
