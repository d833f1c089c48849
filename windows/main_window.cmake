target_sources(mirvak_windows PRIVATE main_window.cpp main_window.h command_line.cpp command_line.h)

    add_executable(mirvak main.cpp end_signals.cpp end_signals.h)
        target_link_libraries(mirvak PRIVATE mirvak_windows mirvak_sound mirvak_sound_dialog)
            set_target_properties(mirvak PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${MIRVAK_RUNTIME_DIR})
