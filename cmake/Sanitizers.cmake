# SANITIZE=ON: every target with AddressSanitizer and UndefinedBehaviorSanitizer; undefined
# behaviour stops the program, so a test that meets it fails instead of printing a warning.
# FUZZ=ON (clang only): the same, with libFuzzer's coverage in every library, and the fuzz
# targets of fuzz/ built.
option(SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(FUZZ "Build the libFuzzer targets (clang only; implies SANITIZE)" OFF)

if(FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "FUZZ=ON needs clang (configure with -DCMAKE_CXX_COMPILER=clang++)")
endif()

if(SANITIZE OR FUZZ)
  set(suite_sanitizer_flags -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_options(${suite_sanitizer_flags})
  add_link_options(-fsanitize=address,undefined)
endif()
if(FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
  # The coverage that guides libFuzzer is needed in the code that the fuzz targets run, not in
  # a test program's own code: the test programs compile without it (suite_test), keeping
  # both sanitizers, and compile in about a quarter less time.
  set(SUITE_TEST_OHNE_ABDECKUNG -fno-sanitize=fuzzer-no-link)
endif()
