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
