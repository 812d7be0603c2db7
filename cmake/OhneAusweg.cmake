# cmake -DORDNER=<folder>[;<folder>...] -P OhneAusweg.cmake
# Refuses every include of the folders' sources and headers that names its file by a path
# leaving the include roots: one through ".." (which the compiler resolves from the including
# file's own folder, past the roots a folder may see) or an absolute one. Each is listed as
# "<file>:<line>: <include>"; any one ends the run with an error.
if(NOT ORDNER)
  message(FATAL_ERROR "OhneAusweg: no folder given (-DORDNER=...)")
endif()
set(funde)
foreach(ordner ${ORDNER})
  file(GLOB_RECURSE dateien LIST_DIRECTORIES false
       ${ordner}/*.h ${ordner}/*.hpp ${ordner}/*.cpp ${ordner}/*.cxx ${ordner}/*.c ${ordner}/*.inc)
  foreach(datei ${dateien})
    # Only files that name an include with "../" or "/" at all are read line by line.
    file(STRINGS ${datei} treffer REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]([^\">]*[.][.][/\\\\]|/)")
    if(NOT treffer)
      continue()
    endif()
    file(STRINGS ${datei} zeilen)
    set(nummer 0)
    foreach(zeile IN LISTS zeilen)
      math(EXPR nummer "${nummer} + 1")
      if(zeile MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]([^\">]*[.][.][/\\\\]|/)")
        string(STRIP "${zeile}" zeile)
        list(APPEND funde "${datei}:${nummer}: ${zeile}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(funde)
  list(JOIN funde "\n" liste)
  message(FATAL_ERROR "include leaves its folder by a path of its own; name it from an include root:\n${liste}")
endif()
