# Compiler settings and helper functions that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Programs and libraries share a folder, which is where Windows looks for a DLL.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CCACHE_PROGRAM})
endif()

add_compile_options(-Wall -Wextra $<$<BOOL:${GLOSSMARK_WERROR}>:-Werror>)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT WIN32)
  # A library with "unique" symbols can never be unloaded.
  add_compile_options(-fno-gnu-unique -fno-semantic-interposition)
  # As for a DLL, a missing function is an error when the library is linked, not when it is called.
  add_link_options(LINKER:--no-undefined)
endif()
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  # The library is wanted for its bindings, also by a program that calls none of its functions.
  add_link_options(LINKER:--no-as-needed)
  find_program(MOLD_PROGRAM mold)
  if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
  endif()
endif()

if(MINGW)
  # The programs need the compiler's runtime beside them.
  foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    file(COPY ${path} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  endforeach()
endif()

if(GLOSSMARK_SANITIZE)
  # The vptr check compares type information by address, and every shared library has its own
  # copy of that of the interfaces.
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize=vptr)
  add_compile_options(${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()

if(GLOSSMARK_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

set(GLOSSMARK_STANDARD_HEADERS
    <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <numbers> <optional> <span>
    <string> <string_view> <unordered_map> <utility> <vector>)

# Adds every source file below the calling folder to `target`, so that a new file needs no list.
function(glossmark_collect_sources target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  target_sources(${target} PRIVATE ${sources})
  target_precompile_headers(${target} PRIVATE ${GLOSSMARK_STANDARD_HEADERS})
endfunction()
