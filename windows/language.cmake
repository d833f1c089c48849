# The loader (the rule of the choice is in platform/) and the compiled translations.
add_library(mirvak_language STATIC language.cpp language.h)
target_link_libraries(mirvak_language PUBLIC mirvak_platform Qt6::Core)
set(MIRVAK_TRANSLATIONS_TARGET mirvak_language)
include(${PROJECT_SOURCE_DIR}/translations/translations.cmake)
