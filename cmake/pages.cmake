# The manual page and the store listing, written from their templates in packaging/ by
# build/tools/mirvak_pages with the level and option tables and the translations (tools/pages/pages.cpp):
# build/packaging/mirvak.6 and build/packaging/io.github.mirvak.Mirvak.metainfo.xml.
# A cross build cannot run the program it builds; it ships neither page.
set(MIRVAK_PAGES_DIR ${PROJECT_BINARY_DIR}/packaging)
if(CMAKE_CROSSCOMPILING)
  message(STATUS "Pages: a cross build writes no manual page and no store listing")
  return()
endif()
find_package(Qt6 6.4 REQUIRED COMPONENTS Core)
add_executable(mirvak_pages tools/pages/pages.cpp)
target_link_libraries(mirvak_pages PRIVATE mirvak_language mirvak_core Qt6::Core)
set_target_properties(mirvak_pages PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools)
set(mirvak_pages)
foreach(page mirvak.6 io.github.mirvak.Mirvak.metainfo.xml)
  add_custom_command(OUTPUT ${MIRVAK_PAGES_DIR}/${page}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${MIRVAK_PAGES_DIR}
    COMMAND mirvak_pages ${PROJECT_SOURCE_DIR}/packaging/${page}.in ${MIRVAK_PAGES_DIR}/${page}
    DEPENDS mirvak_pages ${PROJECT_SOURCE_DIR}/packaging/${page}.in VERBATIM)
  list(APPEND mirvak_pages ${MIRVAK_PAGES_DIR}/${page})
endforeach()
add_custom_target(mirvak_pages_written ALL DEPENDS ${mirvak_pages})
