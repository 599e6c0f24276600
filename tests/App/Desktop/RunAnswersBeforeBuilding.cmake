# scripts/run answers --help and refuses what the program refuses before it builds anything: run from a copy that
# holds nothing else to build with, it must say, on the same streams and with the same status, exactly what the
# built program says.
# Usage: cmake -DPROGRAM=<built program> -DSOURCE=<source folder> -DSCRATCH=<scratch folder>
#              -P RunAnswersBeforeBuilding.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}/scripts" "${SCRATCH}/src/App/Desktop")
file(COPY "${SOURCE}/scripts/run" DESTINATION "${SCRATCH}/scripts")
file(COPY "${SOURCE}/src/App/Desktop/ProgramUsage.txt" DESTINATION "${SCRATCH}/src/App/Desktop")

# Each case's arguments, separated by "|".
set(cases "--help" "-h" "--simulated|-h" "--bogus" "--simulated|--bogus" "-x" "stray" "--at-login|stray"
          "--|--help" "--simulated|--|--at-login")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" arguments "${case}")
  execute_process(COMMAND "${PROGRAM}" ${arguments}
    RESULT_VARIABLE programStatus OUTPUT_VARIABLE programOutput ERROR_VARIABLE programErrors TIMEOUT 30)
  execute_process(COMMAND "${SCRATCH}/scripts/run" ${arguments}
    RESULT_VARIABLE runStatus OUTPUT_VARIABLE runOutput ERROR_VARIABLE runErrors TIMEOUT 30)
  if(NOT runStatus STREQUAL programStatus OR NOT runOutput STREQUAL programOutput OR
     NOT runErrors STREQUAL programErrors)
    message(FATAL_ERROR "scripts/run ${arguments} ended with ${runStatus}, saying\n${runOutput}\n${runErrors}\n"
                        "the program ends with ${programStatus}, saying\n${programOutput}\n${programErrors}")
  endif()
endforeach()
file(REMOVE_RECURSE "${SCRATCH}")
