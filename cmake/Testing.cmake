# suite_test(<name> SOURCES <files...> LIBS <targets...> [OPTIONS <options...>] [STANDARD <n>])
# One GoogleTest program per call, run by CTest from the program folder so that
# tests find the staged data files as the programs do.
#
# The test programs' own code is compiled without optimisation: the libraries they test
# keep the build's optimisation, and the tests build in a fraction of the time. GoogleTest's
# headers are precompiled once for all test programs (suite_test_pch), and with the window
# layer's Qt headers once for the programs that see the window layer's Qt, directly or
# through the libraries they link (suite_test_qt_pch, see CompileTime.cmake); a program with
# compile options or a language standard of its own precompiles them for itself. In the
# fuzzing build a test program's own code carries the sanitizers without libFuzzer's coverage.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/suite_test_pch.cpp CONTENT "int main() { return 0; }\n")
add_executable(suite_test_pch EXCLUDE_FROM_ALL ${CMAKE_BINARY_DIR}/suite_test_pch.cpp)
target_link_libraries(suite_test_pch PRIVATE GTest::gtest GTest::gmock)
target_precompile_headers(suite_test_pch PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
# -fPIC, as Qt asks of the programs that use it, for every test program alike, so that one
# header serves all.
target_compile_options(suite_test_pch PRIVATE -O0 -fPIC ${SUITE_TEST_OHNE_ABDECKUNG})

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/suite_test_qt_pch.cpp CONTENT "int main() { return 0; }\n")
add_executable(suite_test_qt_pch EXCLUDE_FROM_ALL ${CMAKE_BINARY_DIR}/suite_test_qt_pch.cpp)
target_link_libraries(suite_test_qt_pch PRIVATE GTest::gtest GTest::gmock Qt6::Widgets Qt6::PrintSupport)
target_precompile_headers(suite_test_qt_pch PRIVATE <gtest/gtest.h> <gmock/gmock.h> ${SUITE_QT_PCH_HEADERS})
target_compile_options(suite_test_qt_pch PRIVATE -O0 -fPIC ${SUITE_TEST_OHNE_ABDECKUNG})
set_target_properties(suite_test_pch suite_test_qt_pch PROPERTIES UNITY_BUILD OFF)

# The test programs that run longest (seconds, two at a time on a busy two-core machine):
# ctest starts them first while it has no times of its own (a fresh build), so that no long
# program is left running alone at the end of a pass.
set(SUITE_TEST_DAUER envelo_blaetter_tests=160 envelo_tests=80 fuzz_tests=55 certprint_tests=40
    envelo_bauteil_tests=30 envelo_bauphysik_tests=25)

function(suite_test name)
  cmake_parse_arguments(T "" "STANDARD" "SOURCES;LIBS;OPTIONS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} test_support GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_options(${name} PRIVATE -O0 -fPIC ${SUITE_TEST_OHNE_ABDECKUNG} ${T_OPTIONS})
  if(T_STANDARD)
    set_target_properties(${name} PROPERTIES CXX_STANDARD ${T_STANDARD})
  endif()
  if(T_OPTIONS OR T_STANDARD)
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
  else()
    # Which of the two headers, once every target is known (suite_bauzeit_anwenden).
    set_target_properties(${name} PROPERTIES SUITE_TEST_PCH ON)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_definitions(${name} PRIVATE TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;PROGRAM_DIR=${PROGRAM_DIR}")
  foreach(dauer ${SUITE_TEST_DAUER})
    if(dauer MATCHES "^${name}=([0-9]+)$")
      set_tests_properties(${name} PROPERTIES COST ${CMAKE_MATCH_1})
    endif()
  endforeach()
endfunction()

# suite_test_library(<name> SOURCES <files...> LIBS <targets...>): helpers that several test
# programs of a folder share, compiled once as the programs' own code is (unoptimised, with
# the tests' precompiled headers) into a static library the programs link, rather than once
# in every program. Its folder is an include folder of the programs that link it, and its
# TEST_SOURCE_DIR is that folder, as a test program's is its own.
function(suite_test_library name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${T_SOURCES})
  target_link_libraries(${name} PUBLIC ${T_LIBS} test_support GTest::gtest GTest::gmock)
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE -O0 -fPIC ${SUITE_TEST_OHNE_ABDECKUNG})
  target_compile_definitions(${name} PRIVATE TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  set_target_properties(${name} PROPERTIES SUITE_TEST_PCH ON)
endfunction()

# suite_benchmark(<name> SOURCES <files...> LIBS <targets...>): built, not run by CTest.
function(suite_benchmark name)
  if(NOT BUILD_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  # Takes the window layer's precompiled Qt headers where it sees that Qt (suite_bauzeit_anwenden).
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench SUITE_BENCHMARK ON)
endfunction()
