# lupdate over the program's sources, with the options every .ts of the game is kept with.
#   cmake -DLUPDATE=... -DROOT=<source tree> -DTS=<file.ts> [-DCHECK=ON] -P lupdate.cmake
# CHECK=ON updates a copy and fails when an entry lacks its translation ("unfinished": a new or
# changed text) or its text is gone from the sources ("vanished", "obsolete").
# Without CHECK the .ts itself is updated: then fill in the entries marked unfinished.
foreach(v LUPDATE ROOT TS)
  if(NOT ${v})
    message(FATAL_ERROR "lupdate.cmake needs -D${v}=")
  endif()
endforeach()
set(dirs)
foreach(d core rules drawing platform play dialogs windows sound app)
  if(IS_DIRECTORY ${ROOT}/${d})
    list(APPEND dirs ${ROOT}/${d})
  endif()
endforeach()
set(ts ${TS})
if(CHECK)
  get_filename_component(name ${TS} NAME)
  set(ts ${OUT_DIR}/${name})
  file(MAKE_DIRECTORY ${OUT_DIR})
  file(COPY_FILE ${TS} ${ts})
endif()
# No source locations: they would change with every edit and make each merge a conflict.
# The game's Qt-free code marks its texts with MIRVAK_TR_NOOP(context, text).
execute_process(
  COMMAND ${LUPDATE} -silent -locations none -extensions cpp,h
          -tr-function-alias QT_TRANSLATE_NOOP+=MIRVAK_TR_NOOP ${dirs} -ts ${ts}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR err MATCHES "[Ee]rror|[Ww]arning")
  message(FATAL_ERROR "lupdate failed (${rc}):\n${out}${err}")
endif()
if(NOT CHECK)
  message(STATUS "${TS} updated")
  return()
endif()

# Report each faulty entry by its context and the first line of its source text.
# As a CMake list: its separator and brackets in the texts are masked first.
file(READ ${ts} text)
string(REPLACE ";" "<semicolon>" text "${text}")
string(REPLACE "[" "<" text "${text}")
string(REPLACE "]" ">" text "${text}")
string(REPLACE "\n" ";" lines "${text}")
set(context "")
set(source "")
set(faults "")
foreach(line IN LISTS lines)
  if(line MATCHES "<name>(.*)</name>")
    set(context "${CMAKE_MATCH_1}")
  elseif(line MATCHES "<source>(.*)")
    string(REGEX REPLACE "</source>.*" "" source "${CMAKE_MATCH_1}")
    foreach(entity "amp:&" "apos:'" "quot:\"" "lt:<" "gt:>")
      string(REGEX MATCH "^[a-z]+" n "${entity}")
      string(REGEX REPLACE "^[a-z]+:" "" c "${entity}")
      string(REPLACE "&${n}<semicolon>" "${c}" source "${source}")
    endforeach()
  elseif(line MATCHES "type=\"(unfinished|vanished|obsolete)\"")
    string(APPEND faults "  ${CMAKE_MATCH_1}: ${context}: ${source}\n")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "${TS} after lupdate (${ts}):\n${faults}"
                      "Run `bash tools/translations.sh` and translate the entries marked unfinished; "
                      "remove the vanished ones.")
endif()
message(STATUS "${TS}: every entry translated, none vanished")
