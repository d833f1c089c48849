# The choice of language and the translations embedded in the program.
add_library(mirvak_language STATIC language.cpp language.h
  ${PROJECT_SOURCE_DIR}/platform/language.cpp ${PROJECT_SOURCE_DIR}/platform/language.h)
target_include_directories(mirvak_language PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(mirvak_language PUBLIC Qt6::Core)
set(MIRVAK_TRANSLATIONS_TARGET mirvak_language)
include(${PROJECT_SOURCE_DIR}/translations/translations.cmake)
target_link_libraries(mirvak PRIVATE mirvak_language)
