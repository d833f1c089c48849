# The records window and the name window; the table itself is plain C++ in platform/.
target_sources(mirvak_windows PRIVATE records_window.cpp records_window.h)
target_link_libraries(mirvak_windows PUBLIC mirvak_records)
