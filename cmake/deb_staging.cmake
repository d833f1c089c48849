# Run by CPack on the Debian package's staged tree, before it is packed (CPACK_PRE_BUILD_SCRIPTS).
# Debian keeps games in /usr/games: the launcher moves there (the link's target, one folder up,
# stays right). The program is stripped as dh_strip strips it, with the .comment and .note
# sections too; its debug data is kept beside the package, not in it, linked by name and CRC.
file(GLOB_RECURSE programs LIST_DIRECTORIES false
     "${CPACK_TEMPORARY_DIRECTORY}/*/lib/mirvak/mirvak")
list(LENGTH programs n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "the staged package holds ${n} programs lib/mirvak/mirvak: ${programs}")
endif()
get_filename_component(usr "${programs}/../../.." ABSOLUTE)
if(EXISTS "${usr}/bin/mirvak" OR IS_SYMLINK "${usr}/bin/mirvak")
  file(MAKE_DIRECTORY "${usr}/games")
  file(RENAME "${usr}/bin/mirvak" "${usr}/games/mirvak")
  file(GLOB left "${usr}/bin/*")
  if(NOT left)
    file(REMOVE_RECURSE "${usr}/bin")
  endif()
endif()

set(debug "${CPACK_PACKAGE_DIRECTORY}/mirvak.debug")
foreach(step
    "${CPACK_MIRVAK_OBJCOPY};--only-keep-debug;--compress-debug-sections;${programs};${debug}"
    "${CPACK_MIRVAK_STRIP};--remove-section=.comment;--remove-section=.note;${programs}"
    "${CPACK_MIRVAK_OBJCOPY};--add-gnu-debuglink=${debug};${programs}")
  execute_process(COMMAND ${step} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${step} failed: ${status}")
  endif()
endforeach()
