# The translation check itself: a .ts with its translations emptied, and one with a text that
# is in no source, must each fail it; the real file passes (its own test).
file(READ ${TS} text)
string(REGEX REPLACE "<translation>[^<]+</translation>" "<translation type=\"unfinished\"></translation>"
       emptied "${text}")
string(REPLACE "</context>\n</TS>"
       "    <message>\n        <source>Текст, которого нет в исходниках</source>\n        <translation>A text in no source</translation>\n    </message>\n</context>\n</TS>"
       extra "${text}")
if(emptied STREQUAL text OR extra STREQUAL text)
  message(FATAL_ERROR "could not build the faulty copies of ${TS}")
endif()
foreach(case emptied extra)
  set(dir ${OUT_DIR}/${case})
  file(MAKE_DIRECTORY ${dir})
  file(WRITE ${dir}/mirvak_xx.ts "${${case}}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DLUPDATE=${LUPDATE} -DROOT=${ROOT}
                          -DTS=${dir}/mirvak_xx.ts -DCHECK=ON -DOUT_DIR=${dir}/out -P ${SCRIPT}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(rc EQUAL 0)
    message(FATAL_ERROR "the check passed a .ts with an ${case} entry:\n${out}${err}")
  endif()
  if(NOT err MATCHES "(unfinished|vanished|obsolete): ")
    message(FATAL_ERROR "the check failed the ${case} copy without naming the entry:\n${err}")
  endif()
endforeach()
