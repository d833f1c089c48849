# Benchmarks of the hot paths and the start-up harness. They build in every build so they
# cannot rot; tools/bench.sh runs them in Release, CTest only once each as a smoke test.
option(MIRVAK_BENCHMARKS "Build the benchmarks" ON)
# The fuzz build is for the fuzz targets alone.
if(MIRVAK_BENCHMARKS AND NOT MIRVAK_FUZZ)
  # Required when asked for: -DMIRVAK_BENCHMARKS=OFF leaves them out on purpose.
  find_package(benchmark REQUIRED)
  add_subdirectory(bench)
endif()
