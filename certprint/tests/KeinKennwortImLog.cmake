# Runs the agency tests, which send the test account's password, and fails when their output
# (stdout and stderr) shows it anywhere. The password is read from AgenturKonto.h, so that it
# appears on no command line.
file(READ ${KONTO} konto)
string(REGEX MATCH "Passwort = \"([^\"]+)\"" _ "${konto}")
set(passwort "${CMAKE_MATCH_1}")
if(passwort STREQUAL "")
  message(FATAL_ERROR "no password in ${KONTO}")
endif()
execute_process(COMMAND ${PROGRAMM} OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe RESULT_VARIABLE ergebnis)
string(FIND "${ausgabe}" "${passwort}" stelle)
if(NOT stelle EQUAL -1)
  message(FATAL_ERROR "the test output shows the password")
endif()
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "the tests failed (${ergebnis})")
endif()
message(STATUS "the password appears nowhere in the output of the agency tests")
