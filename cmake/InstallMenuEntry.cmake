# Run by the install step: makes the applications menu's entry for the program under the prefix being installed
# to, and installs it into the prefix's share/applications.
# Set before: orv_menu_entry_tool (the program that prints the entry), orv_menu_entry_folder (where entries are
# made in the build tree), orv_menu_entry_name (the entry's file name).

# A relative prefix is taken from where the install runs, as the other files are.
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE orv_prefix)
# One folder per prefix, so that installs into two prefixes at once each install their own entry.
string(SHA256 orv_prefix_key "${orv_prefix}")
set(orv_menu_entry "${orv_menu_entry_folder}/${orv_prefix_key}/${orv_menu_entry_name}")
file(MAKE_DIRECTORY "${orv_menu_entry_folder}/${orv_prefix_key}")
execute_process(
  COMMAND "${orv_menu_entry_tool}" -- "${orv_prefix}/bin/orvelandis"
  OUTPUT_FILE "${orv_menu_entry}"
  ERROR_VARIABLE orv_menu_entry_errors
  RESULT_VARIABLE orv_menu_entry_status)
if(NOT orv_menu_entry_status EQUAL 0)
  message(FATAL_ERROR "cannot make the applications menu's entry: ${orv_menu_entry_errors}")
endif()
file(INSTALL "${orv_menu_entry}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
