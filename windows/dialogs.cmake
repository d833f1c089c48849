# The field size dialog and the victory window.
target_sources(mirvak_windows PRIVATE
  entry_parsing.cpp entry_parsing.h
  field_size_dialog.cpp field_size_dialog.h
  victory_window.cpp victory_window.h)
