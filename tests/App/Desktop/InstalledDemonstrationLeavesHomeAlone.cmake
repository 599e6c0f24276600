# An installed copy's headless demonstration leaves the user's home as it found it: no settings, no clipboard
# history and no entry that would start the program at login. Only a copy in a folder of installed programs
# writes that entry, so the program is copied into the home's ~/.local/bin first.
# Usage: cmake -DPROGRAM=<orvelandis> -DHOME_FOLDER=<scratch folder> -P InstalledDemonstrationLeavesHomeAlone.cmake
file(REMOVE_RECURSE "${HOME_FOLDER}")
file(MAKE_DIRECTORY "${HOME_FOLDER}/.local/bin")
file(COPY "${PROGRAM}" DESTINATION "${HOME_FOLDER}/.local/bin")
get_filename_component(name "${PROGRAM}" NAME)

execute_process(
  COMMAND env -i "HOME=${HOME_FOLDER}" "PATH=$ENV{PATH}" "${HOME_FOLDER}/.local/bin/${name}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the demonstration ended with ${status}:\n${output}\n${errors}")
endif()

file(GLOB_RECURSE written LIST_DIRECTORIES false RELATIVE "${HOME_FOLDER}" "${HOME_FOLDER}/*")
list(REMOVE_ITEM written ".local/bin/${name}")
if(written)
  message(FATAL_ERROR "the demonstration wrote into the home: ${written}")
endif()
file(REMOVE_RECURSE "${HOME_FOLDER}")
