# Benchmarks of the hot paths and the start-up harness. They build in every build so they
# cannot rot; tools/bench.sh runs them in Release, CTest only once each as a smoke test.
option(MIRVAK_BENCHMARKS "Build the benchmarks" ON)
# The fuzz build is for the fuzz targets alone.
if(MIRVAK_BENCHMARKS AND NOT MIRVAK_FUZZ)
  find_package(benchmark QUIET)
  if(benchmark_FOUND)
    add_subdirectory(bench)
  else()
    message(STATUS "Google Benchmark not found: the benchmarks are not built")
  endif()
endif()
