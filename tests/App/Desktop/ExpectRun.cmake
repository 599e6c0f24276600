# Runs the program once and checks how it ended: its exit status, the start of its standard output and, when
# given, a text its standard error must hold or must not hold. Prints what it saw when a check fails.
#
#   cmake -DPROGRAM=<path> [-DARGUMENTS=<a;b>] -DSTATUS=<n> -DOUTPUT_STARTS=<text>
#         [-DERRORS_HOLD=<text>] [-DERRORS_LACK=<text>] -P ExpectRun.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND "${PROGRAM}" ${ARGUMENTS}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  TIMEOUT 60)

set(problems "")
if(NOT status STREQUAL STATUS)
  string(APPEND problems "exit status ${status}, not ${STATUS}\n")
endif()
string(FIND "${output}" "${OUTPUT_STARTS}" at)
if(NOT at EQUAL 0)
  string(APPEND problems "standard output does not start with: ${OUTPUT_STARTS}\n")
endif()
if(DEFINED ERRORS_HOLD)
  string(FIND "${errors}" "${ERRORS_HOLD}" found)
  if(found EQUAL -1)
    string(APPEND problems "standard error does not hold: ${ERRORS_HOLD}\n")
  endif()
endif()
if(DEFINED ERRORS_LACK)
  string(FIND "${errors}" "${ERRORS_LACK}" found)
  if(NOT found EQUAL -1)
    string(APPEND problems "standard error holds: ${ERRORS_LACK}\n")
  endif()
endif()
if(problems)
  message(FATAL_ERROR "${problems}--- standard output:\n${output}--- standard error:\n${errors}")
endif()
