# Shared compile settings and the helpers every folder uses.

add_library(carspot_options INTERFACE)
target_include_directories(carspot_options INTERFACE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
target_compile_options(carspot_options INTERFACE
  -Wall -Wextra -Wpedantic -Wno-unused-parameter
  -ffp-contract=off -fno-fast-math)
# Debug information of the linked programs is kept compressed: the sanitizer test binaries are
# several hundred megabytes each otherwise.
target_link_options(carspot_options INTERFACE -Wl,--compress-debug-sections=zlib)
if(CARSPOT_WERROR)
  target_compile_options(carspot_options INTERFACE -Werror)
endif()
if(CARSPOT_SANITIZE)
  target_compile_options(carspot_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  # Linked as fixed-address programs: position-independent ones carry a relocation per
  # instrumented pointer, a third of each sanitizer test binary.
  target_link_options(carspot_options INTERFACE -fsanitize=address,undefined -no-pie)
endif()
if(CARSPOT_FUZZ)
  # Coverage for every library, not only the fuzz target's own file: the fuzzer steers by
  # the edges it reaches in the readers it drives.
  # UBSan's function-type check cannot be combined with coverage in coroutine code on
  # clang 14 ("cannot represent a difference across sections"); the fuzz build drops it.
  target_compile_options(carspot_options INTERFACE -fsanitize=fuzzer-no-link -fno-sanitize=function)
  target_link_options(carspot_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# Everything the main program links; each folder appends its library.
add_library(carspot_main_deps INTERFACE)

# carspot_library(name SOURCES ... LIBS ...): a static library of one folder.
function(carspot_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC carspot_options ${ARG_LIBS})
  target_link_libraries(carspot_main_deps INTERFACE ${name})
endfunction()

# carspot_test(name SOURCES ... LIBS ...): one GoogleTest binary, one CTest entry.
function(carspot_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE carspot_options ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  # The content pack is found by its place in the source tree, wherever the test is started.
  target_compile_definitions(${name} PRIVATE CARSPOT_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "CARSPOT_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# carspot_benchmark(name SOURCES ... LIBS ...): a Google Benchmark binary (not a test).
# Benchmarks measure the optimised build; a sanitizer tree builds one only when asked by
# name (each is several hundred megabytes there).
function(carspot_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE carspot_options ${ARG_LIBS} benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE CARSPOT_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  if(CARSPOT_SANITIZE)
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL TRUE)
  endif()
endfunction()

# carspot_fuzzer(name SOURCES ... LIBS ...): a target defining LLVMFuzzerTestOneInput.
# With CARSPOT_FUZZ it links libFuzzer; otherwise a small driver feeds it random
# inputs for a few seconds, so the ordinary test run exercises it too.
function(carspot_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(CARSPOT_FUZZ)
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzzers)
  else()
    add_executable(${name} ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/fuzz/FuzzDriver.cpp)
    add_test(NAME ${name} COMMAND ${name} --seconds=3)
  endif()
  target_link_libraries(${name} PRIVATE carspot_options ${ARG_LIBS})
  set_property(GLOBAL APPEND PROPERTY CARSPOT_FUZZERS ${name})
endfunction()
include(cmake/Folder.cmake)
