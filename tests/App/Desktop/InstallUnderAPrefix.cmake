# Installs the program as a user would, into ~/.local of a scratch home whose name needs quoting in a desktop
# entry, and checks what came of it: exactly the program, its resources, its applications menu entry naming the
# installed program and the icon that entry shows; then runs the installed copy without a display, which must
# find its resources under the prefix and run its demonstration.
# Usage: cmake -DBUILD_FOLDER=<build tree> -DRESOURCES=<source resources> -DSCRATCH=<scratch folder>
#              -P InstallUnderAPrefix.cmake
cmake_minimum_required(VERSION 3.25)

set(home "${SCRATCH}/home of a user")
set(prefix "${home}/.local")
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${home}")

# A component of its own keeps the build's install_manifest.txt listing the user's own install.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DESTDIR
          ${CMAKE_COMMAND} --install "${BUILD_FOLDER}" --prefix "${prefix}" --component Unspecified
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the install ended with ${status}:\n${output}\n${errors}")
endif()

file(GLOB_RECURSE resources LIST_DIRECTORIES false RELATIVE "${RESOURCES}" "${RESOURCES}/*")
list(TRANSFORM resources PREPEND ".local/share/orvelandis/")
set(expected
  .local/bin/orvelandis
  .local/share/applications/com.orvelandis.menubar.desktop
  .local/share/icons/hicolor/scalable/apps/com.orvelandis.menubar.svg
  ${resources})
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${home}" "${home}/*")
list(SORT expected)
list(SORT installed)
if(NOT installed STREQUAL expected)
  string(REPLACE ";" "\n  " installed "${installed}")
  string(REPLACE ";" "\n  " expected "${expected}")
  message(FATAL_ERROR "installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()

set(entry "${prefix}/share/applications/com.orvelandis.menubar.desktop")
file(READ "${entry}" text)
set(expectedText "[Desktop Entry]
Type=Application
Name=Orvelandis
Exec=\"${prefix}/bin/orvelandis\"
Name[ru]=Orvelandis
Comment=Fixes words typed in the wrong keyboard layout, English or Russian
Comment[ru]=Исправляет слова, набранные не в той раскладке, английской или русской
Icon=com.orvelandis.menubar
StartupWMClass=orvelandis
Terminal=false
Categories=Utility;
")
if(NOT text STREQUAL expectedText)
  message(FATAL_ERROR "the menu entry reads:\n${text}\nnot:\n${expectedText}")
endif()
execute_process(COMMAND desktop-file-validate "${entry}" RESULT_VARIABLE status OUTPUT_VARIABLE problems)
if(NOT status EQUAL 0 OR problems)
  message(FATAL_ERROR "the menu entry is not a valid desktop entry:\n${problems}")
endif()

execute_process(
  COMMAND env -i "HOME=${home}" "PATH=$ENV{PATH}" "${prefix}/bin/orvelandis"
  WORKING_DIRECTORY "${SCRATCH}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  TIMEOUT 60)
string(FIND "${output}" "the notes: \"привет мир hello world \"" demonstrated)
string(FIND "${errors}" "no resources found" missing)
if(NOT status EQUAL 0 OR demonstrated EQUAL -1 OR NOT missing EQUAL -1)
  message(FATAL_ERROR "the installed copy ended with ${status}:\n${output}\n${errors}")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
