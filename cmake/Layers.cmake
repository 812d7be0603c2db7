# suite_headers(<target> <root> [PRIVATE <header>...] [INTERFACE])
# Publishes the headers of the calling folder under one include root named after the
# layer, so that every consumer writes "<root>/Header.h". The headers listed as PRIVATE
# stay reachable only from the folder's own sources: a public header that includes one
# of them fails to compile for every consumer, so internals stay internal by construction.
function(suite_headers target root)
  cmake_parse_arguments(H "INTERFACE" "" "PRIVATE;EXCLUDE" ${ARGN})
  file(GLOB headers RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(dir ${CMAKE_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${dir}/${root})
  foreach(h ${headers})
    if(NOT h IN_LIST H_PRIVATE AND NOT h IN_LIST H_EXCLUDE)
      file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${h} ${dir}/${root}/${h} SYMBOLIC)
    endif()
  endforeach()
  if(H_INTERFACE)
    target_include_directories(${target} INTERFACE ${dir})
  else()
    target_include_directories(${target} PUBLIC ${dir})
  endif()
endfunction()

# suite_string_table(<target> <symbol> <script>): compiles the bytes of a resource script into
# the target as `extern const unsigned char <symbol>[]` (terminated by a zero byte) and
# `extern const std::size_t <symbol>Groesse`, for a library that installs a string table of
# its own and must not depend on files of a program's folder. Call it in the folder that
# makes the target, where the generated source's rule belongs.
function(suite_string_table target symbol script)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${symbol}.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DEINGABE=${script} -DAUSGABE=${out} -DSYMBOL=${symbol}
            -P ${CMAKE_SOURCE_DIR}/cmake/Einbetten.cmake
    DEPENDS ${script} ${CMAKE_SOURCE_DIR}/cmake/Einbetten.cmake
    COMMENT "Compiling ${script} into ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()

# suite_schichtung(<prefix> <case>...): tests that the build keeps an order of layers. Each
# case "name|target|header|erlaubt or verweigert" compiles one include of the header with the
# include roots that the target passes on (an object library of one layer: the roots at or
# below it) as the test <prefix>_schichtung_<name>; an allowed include must compile, any other
# must be refused for the missing header. The targets are built by the tests, one at a time,
# never by the normal build, with the compiler's messages in English (LC_ALL=C), which the
# refusals match, whatever the desktop's language.
function(suite_schichtung prefix)
  foreach(fall ${ARGN})
    string(REPLACE "|" ";" teile "${fall}")
    list(GET teile 0 name)
    list(GET teile 1 ebene)
    list(GET teile 2 kopf)
    list(GET teile 3 erwartung)
    set(ziel ${prefix}_schichtung_${name})
    add_library(${ziel} OBJECT EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/cmake/SchichtungPruefen.cpp)
    target_link_libraries(${ziel} PRIVATE ${ebene})
    target_compile_definitions(${ziel} PRIVATE KOPF="${kopf}")
    add_test(NAME ${ziel} COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${ziel})
    set_tests_properties(${ziel} PROPERTIES RESOURCE_LOCK suite_schichtung ENVIRONMENT LC_ALL=C)
    if(erwartung STREQUAL "verweigert")
      string(REPLACE "." "\\." muster "${kopf}")
      set_tests_properties(${ziel} PROPERTIES
          PASS_REGULAR_EXPRESSION "${muster}'?:? (No such file or directory|file not found)")
    elseif(NOT erwartung STREQUAL "erlaubt")
      message(FATAL_ERROR "suite_schichtung: ${name} expects neither erlaubt nor verweigert")
    endif()
  endforeach()
endfunction()

# suite_ohne_ausweg(<prefix> <folder>...): the test <prefix>_schichtung_ohne_ausweg, which
# refuses any include in the folders that leaves the include roots by a path of its own
# ("../" or an absolute path): the compiler finds such a file from the including file's
# folder, so it would reach a folder above or beside its own that the roots keep out of sight.
function(suite_ohne_ausweg prefix)
  add_test(NAME ${prefix}_schichtung_ohne_ausweg
           COMMAND ${CMAKE_COMMAND} "-DORDNER=${ARGN}" -P ${CMAKE_SOURCE_DIR}/cmake/OhneAusweg.cmake)
endfunction()
