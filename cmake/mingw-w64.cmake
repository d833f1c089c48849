# Cross-compiling for 64-bit Windows with Debian's mingw-w64, posix threads model (Qt 6 needs
# std::thread and std::mutex, which the win32 model lacks).
#   MIRVAK_WINDOWS_PREFIX  folders holding the Windows builds of Qt, SDL2 and GoogleTest
#   MIRVAK_WINEPREFIX      wine's private prefix for running what is built (tests, discovery)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(MIRVAK_MINGW_TRIPLE x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${MIRVAK_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MIRVAK_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${MIRVAK_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${MIRVAK_MINGW_TRIPLE}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${MIRVAK_MINGW_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "")

# try_compile projects read this file again; they need the same folders.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MIRVAK_WINDOWS_PREFIX MIRVAK_WINEPREFIX)

# Headers, libraries and CMake packages only from the Windows side; programs (moc, rcc, the
# host's Qt tools) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${MIRVAK_MINGW_TRIPLE} ${MIRVAK_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The DLLs a built program loads at run time: the compiler's runtime, then each prefix's bin/.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
  OUTPUT_VARIABLE mirvak_libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
set(MIRVAK_WINDOWS_DLL_DIRS /usr/${MIRVAK_MINGW_TRIPLE}/lib)
if(IS_ABSOLUTE "${mirvak_libstdcxx}")
  get_filename_component(mirvak_gcc_dir ${mirvak_libstdcxx} DIRECTORY)
  list(PREPEND MIRVAK_WINDOWS_DLL_DIRS ${mirvak_gcc_dir})
endif()
foreach(prefix IN LISTS MIRVAK_WINDOWS_PREFIX)
  list(APPEND MIRVAK_WINDOWS_DLL_DIRS ${prefix}/bin)
endforeach()

if(NOT MIRVAK_WINEPREFIX)
  set(MIRVAK_WINEPREFIX ${CMAKE_BINARY_DIR}/wine)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wine-run.sh
    --prefix=${MIRVAK_WINEPREFIX})
foreach(dir IN LISTS MIRVAK_WINDOWS_DLL_DIRS)
  list(APPEND CMAKE_CROSSCOMPILING_EMULATOR --dlls=${dir})
endforeach()
