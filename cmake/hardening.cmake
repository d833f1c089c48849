# Debian's hardening flags, as dpkg-buildflags gives them to every package (fortified libc
# calls, the stack protector, read-only relocations bound at start, a position-independent
# program), in every native Linux build: the tests then run the code the package ships.
# The build type keeps its own -O and -g; a Debug build has no fortify, which needs -O.
option(MIRVAK_HARDENING "Build with Debian's hardening flags from dpkg-buildflags" ON)
if(NOT MIRVAK_HARDENING OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux" OR CMAKE_CROSSCOMPILING
   OR MIRVAK_SANITIZE OR MIRVAK_FUZZ)
  return()
endif()
find_program(MIRVAK_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT MIRVAK_DPKG_BUILDFLAGS)
  message(STATUS "Hardening: no dpkg-buildflags, the compiler's defaults only")
  return()
endif()

set(mirvak_hardening_compile)
set(mirvak_hardening_link)
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${MIRVAK_DPKG_BUILDFLAGS} --get ${kind}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  foreach(flag ${flags})
    # Optimisation, debug data and the build folder's path belong to the build type.
    if(flag MATCHES "^-(O|g|ffile-prefix-map=|fdebug-prefix-map=)")
      continue()
    elseif(flag MATCHES "^-D_FORTIFY_SOURCE")
      list(APPEND mirvak_hardening_compile "$<$<NOT:$<CONFIG:Debug>>:${flag}>")
    elseif(kind STREQUAL "LDFLAGS")
      list(APPEND mirvak_hardening_link ${flag})
    else()
      list(APPEND mirvak_hardening_compile ${flag})
    endif()
  endforeach()
endforeach()
add_compile_options(${mirvak_hardening_compile})
add_link_options(${mirvak_hardening_link})
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
message(STATUS "Hardening: ${mirvak_hardening_compile} ${mirvak_hardening_link}")
