# Reliability: the sanitizer build, the fuzz targets, and the long random and fault tests.
# Included at the end of the top-level CMakeLists.txt, so the options below reach targets that
# already exist by walking them, not through flags set too late to matter.
option(MIRVAK_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(MIRVAK_FUZZ "Build the libFuzzer targets (needs Clang)" OFF)

# Every buildable target of the project, from DIR down.
function(_mirvak_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    _mirvak_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# mirvak_instrument(COMPILE flags... LINK flags...): adds the flags to every compiled target.
function(mirvak_instrument)
  cmake_parse_arguments(I "" "" "COMPILE;LINK" ${ARGN})
  _mirvak_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      target_compile_options(${t} PRIVATE ${I_COMPILE})
      if(NOT type STREQUAL "STATIC_LIBRARY" AND NOT type STREQUAL "OBJECT_LIBRARY")
        target_link_options(${t} PRIVATE ${I_LINK})
      endif()
    endif()
  endforeach()
endfunction()

# UB fails the run instead of printing and going on; float casts out of range count as UB too.
set(MIRVAK_SANITIZER_FLAGS
  -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
  -fno-omit-frame-pointer)

if(MIRVAK_TESTS)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tests/reliability ${CMAKE_BINARY_DIR}/tests/reliability)
endif()

if(MIRVAK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "MIRVAK_FUZZ needs Clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_subdirectory(${PROJECT_SOURCE_DIR}/fuzz ${CMAKE_BINARY_DIR}/fuzz)
endif()

# Last, so the targets made above are instrumented as well.
if(MIRVAK_FUZZ)
  # Coverage for the fuzzer in every library it links; the fuzz targets add -fsanitize=fuzzer.
  mirvak_instrument(COMPILE -fsanitize=fuzzer-no-link ${MIRVAK_SANITIZER_FLAGS}
                    LINK ${MIRVAK_SANITIZER_FLAGS})
elseif(MIRVAK_SANITIZE)
  mirvak_instrument(COMPILE ${MIRVAK_SANITIZER_FLAGS} LINK ${MIRVAK_SANITIZER_FLAGS})
endif()
