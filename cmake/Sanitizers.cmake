# SANITIZE=ON: every target with AddressSanitizer and UndefinedBehaviorSanitizer; undefined
# behaviour stops the program, so a test that meets it fails instead of printing a warning.
# FUZZ=ON (clang only): the same, with libFuzzer's coverage in the code the fuzz targets run,
# and the fuzz targets of fuzz/ built.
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
  # libFuzzer's coverage (counters, compare tracing, PC tables) only guides the fuzz targets,
  # and only in the code they run. It is compiled into the fuzz programs and every library
  # they link or load (suite_fuzz_abdeckung, once every target is known), the window layer
  # too, whose string tables and list formats the readers use. The libraries no fuzz program
  # links (envelo's windows and sheets, the dew-point windows, the controls, the programs' own
  # libraries), the tools and the test programs' own code (suite_test) compile without it.
  # Every target keeps both sanitizers alike.
  set(SUITE_FUZZ_PROGRAMME lesefuzzer)
  set(SUITE_FUZZ_ABDECKUNG -fsanitize=fuzzer-no-link)
  set(SUITE_TEST_OHNE_ABDECKUNG -fno-sanitize=fuzzer-no-link)
endif()

# The libraries (and programs) that SUITE_FUZZ_PROGRAMME link, through every library each of
# them links, privately or not, and the modules such a library loads at run time (named by
# add_dependencies, as the PDF engine is).
function(suite_fuzz_gelinkt ergebnis)
  set(offen ${SUITE_FUZZ_PROGRAMME})
  set(gesehen)
  while(offen)
    list(POP_FRONT offen l)
    if(l MATCHES "^\\$<LINK_ONLY:([^$<>]+)>$")
      set(l ${CMAKE_MATCH_1})
    endif()
    if(NOT l OR NOT TARGET ${l})
      continue()
    endif()
    get_target_property(echt ${l} ALIASED_TARGET)
    if(echt)
      set(l ${echt})
    endif()
    if(l IN_LIST gesehen)
      continue()
    endif()
    list(APPEND gesehen ${l})
    foreach(eigenschaft LINK_LIBRARIES INTERFACE_LINK_LIBRARIES MANUALLY_ADDED_DEPENDENCIES)
      get_target_property(weiter ${l} ${eigenschaft})
      if(weiter)
        list(APPEND offen ${weiter})
      endif()
    endforeach()
  endwhile()
  set(${ergebnis} ${gesehen} PARENT_SCOPE)
endfunction()

# suite_fuzz_abdeckung_geben(<target>): compiles the target with libFuzzer's coverage, right
# behind the sanitizers' own options as the whole build had it, and marks it with
# SUITE_FUZZ_ABDECKUNG, by which it takes the precompiled Qt headers made with the coverage
# (CompileTime.cmake).
function(suite_fuzz_abdeckung_geben ziel)
  get_target_property(optionen ${ziel} COMPILE_OPTIONS)
  list(FIND optionen -fno-omit-frame-pointer stelle)
  if(stelle GREATER_EQUAL 0)
    math(EXPR stelle "${stelle} + 1")
    list(INSERT optionen ${stelle} ${SUITE_FUZZ_ABDECKUNG})
    set_target_properties(${ziel} PROPERTIES COMPILE_OPTIONS "${optionen}")
  else()
    target_compile_options(${ziel} PRIVATE ${SUITE_FUZZ_ABDECKUNG})
  endif()
  set_target_properties(${ziel} PROPERTIES SUITE_FUZZ_ABDECKUNG ON)
endfunction()

# Gives the coverage to the fuzz programs and the libraries they link.
function(suite_fuzz_abdeckung)
  suite_fuzz_gelinkt(gelinkt)
  foreach(ziel ${gelinkt})
    get_target_property(importiert ${ziel} IMPORTED)
    get_target_property(typ ${ziel} TYPE)
    if(NOT importiert AND (typ MATCHES "^(STATIC|SHARED|MODULE|OBJECT)_LIBRARY$" OR ziel IN_LIST SUITE_FUZZ_PROGRAMME))
      suite_fuzz_abdeckung_geben(${ziel})
    endif()
  endforeach()
endfunction()
if(FUZZ)
  # Before suite_bauzeit_anwenden (CompileTime.cmake), which chooses the precompiled headers.
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL suite_fuzz_abdeckung)
endif()
