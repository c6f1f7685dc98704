# Run after a window test program is built: writes, for ctest, one test entry per suite of the
# program (PREFIXE.Suite), each run in a process and on a screen of its own by LANCEUR.
# -DPROGRAMME=... -DPREFIXE=... -DLANCEUR=... -DSORTIE=<file for ctest> -DTIMEOUT=<seconds>
execute_process(COMMAND ${PROGRAMME} --gtest_list_tests OUTPUT_VARIABLE liste RESULT_VARIABLE resultat)
if(NOT resultat EQUAL 0)
  message(FATAL_ERROR "${PROGRAMME} --gtest_list_tests failed (${resultat}):\n${liste}")
endif()
set(entrees "")
string(REPLACE "\n" ";" lignes "${liste}")
foreach(ligne IN LISTS lignes)
  # A suite is a line that starts in the first column; its tests are indented below it.
  if(ligne MATCHES "^([^ #][^ ]*)\\.")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND entrees
           "add_test([==[${PREFIXE}.${suite}]==] [==[${LANCEUR}]==] [==[${PROGRAMME}]==] [==[--gtest_filter=${suite}.*]==])\n"
           "set_tests_properties([==[${PREFIXE}.${suite}]==] PROPERTIES LABELS ecran TIMEOUT ${TIMEOUT})\n")
  endif()
endforeach()
if(entrees STREQUAL "")
  message(FATAL_ERROR "${PROGRAMME} lists no test suite")
endif()
file(WRITE "${SORTIE}" "${entrees}")
