# Fails when a file under src/ includes a folder its own folder may not reach. Every library shares src/ as
# its include directory, so a header-only include upward would build; this check is what holds the order.
#
#   cmake -DSOURCE_DIR=<repo>/src -P CheckLayers.cmake
#
# The table: a folder, then the folders it may include besides itself; "Qt" stands for the Qt headers. A
# file belongs to the longest folder in the table that holds it (src/UI/Kit is UI). A folder under src/ that
# the table does not name fails too, so that a new one takes its place in the order on purpose.
#
# Rows for sub-folders could let two top folders of src/ reach into each other one row at a time (App/Desktop
# into UI, UI into a folder under App), so the check also fails when two top folders include each other: each
# stays one layer to a reader of src/.
cmake_minimum_required(VERSION 3.25)

set(rules
  "Support:"
  "Platform:             Support"
  "Platform/Foundation:  Support"
  "Platform/Linux:       Support Platform Platform/Foundation"
  "Platform/AtSpi:       Support Platform"
  "Platform/X11:         Support Platform Platform/Foundation Platform/Linux Platform/AtSpi"
  "Vocabulary:           Support"
  "Detection:            Support Vocabulary"
  "Settings:             Support Platform/Foundation Vocabulary Detection"
  "Stats:                Support Platform/Foundation Vocabulary Detection Settings"
  "Engine:               Support Platform/Foundation Vocabulary Detection Settings Stats"
  "Permissions:          Support Platform Platform/Foundation Vocabulary Detection Settings Stats Engine"
  "Input:                Support Platform Platform/Foundation Vocabulary Detection Settings Stats Engine"
  "Notice:               Support Platform Platform/Foundation Vocabulary Detection Settings Stats Engine"
  "Clipboard:            Support Platform Platform/Foundation Vocabulary Detection Settings Stats Engine"
  "Power:                Support Platform Platform/Foundation Vocabulary Detection Settings Stats Engine"
  "Displays:             Support Platform Platform/Foundation Vocabulary Detection Settings Stats Engine"
  "Output:               Support Platform Platform/Foundation Vocabulary Detection Settings Stats Engine Input
                         Clipboard Notice"
  "DockMirror:           Support Platform Platform/Foundation Vocabulary Detection Settings Stats Engine Displays"
  "App:                  Support Platform Platform/Foundation Vocabulary Detection Settings Stats Engine Permissions
                         Input Output Clipboard Notice Power Displays UI/Onboarding UI/StatusMenu UI/MenuPanel DockMirror"
  "App/Desktop:          Support Platform Platform/Foundation Platform/Qt Platform/Sim Platform/Linux Platform/X11 Vocabulary
                         Detection Settings Stats Engine Permissions Input Output Clipboard Notice Power Displays App
                         App/Simulated App/X11 UI UI/Onboarding UI/StatusMenu UI/MenuPanel UI/DockMirror Qt DockMirror"
  "App/Simulated:        Support Platform Platform/Foundation Platform/Sim Vocabulary Detection Settings Stats Engine
                         Permissions Input Output Clipboard Notice Displays App UI/StatusMenu DockMirror"
  "App/X11:              Support Platform Platform/Foundation Platform/Linux Platform/AtSpi Platform/X11 Vocabulary
                         Detection Settings Stats Engine Permissions Input Output Clipboard Notice App"
  "Platform/Sim:         Support Platform Platform/Foundation Vocabulary Detection"
  "Platform/Qt:          Support Platform Platform/Foundation Platform/Linux Qt"
  "UI:                   Support Platform Platform/Foundation Platform/Qt Vocabulary Detection Settings Stats Engine
                         Permissions Notice Clipboard Power Displays Qt"
  "UI/Onboarding:        Support Platform Platform/Foundation Platform/Qt Vocabulary Detection Settings Stats Engine
                         Permissions Notice Clipboard Power Displays UI Qt"
  "UI/StatusMenu:        Support Platform Platform/Foundation Platform/Qt Vocabulary Detection Settings Stats Engine
                         Permissions Notice Clipboard Power Displays UI Qt DockMirror"
  "UI/MenuPanel:         Support Platform Platform/Foundation Platform/Qt Vocabulary Detection Settings Stats Engine
                         Permissions Notice Clipboard Power Displays UI UI/StatusMenu Qt DockMirror"
  "UI/DockMirror:        Support Platform Platform/Foundation Platform/Qt Vocabulary Detection Settings Stats Engine
                         Permissions Notice Clipboard Power Displays UI Qt DockMirror"
)

if(NOT DEFINED SOURCE_DIR)
  message(FATAL_ERROR "CheckLayers.cmake: -DSOURCE_DIR=<the src folder> is missing")
endif()

set(folders)
foreach(rule IN LISTS rules)
  string(REGEX REPLACE "[ \t\n]+" " " rule "${rule}")
  string(REGEX MATCH "^([^:]+): ?(.*)$" parsed "${rule}")
  set(folder "${CMAKE_MATCH_1}")
  string(STRIP "${CMAKE_MATCH_2}" allowedText)
  separate_arguments(allowed UNIX_COMMAND "${allowedText}")
  list(APPEND folders "${folder}")
  set("allowed_${folder}" "${folder};${allowed}")
endforeach()

# The longest folder of the table that holds the path (a folder or a file, relative to src/), or "".
function(owning_folder path outVar)
  set(best "")
  foreach(folder IN LISTS folders)
    string(LENGTH "${folder}" length)
    string(LENGTH "${best}" bestLength)
    if((path STREQUAL folder OR path MATCHES "^${folder}/") AND length GREATER bestLength)
      set(best "${folder}")
    endif()
  endforeach()
  set(${outVar} "${best}" PARENT_SCOPE)
endfunction()

# The 1-based line on which the include line first stands in the file.
function(line_of file includeLine outVar)
  file(READ "${file}" content)
  string(FIND "\n${content}" "\n${includeLine}" at)
  string(SUBSTRING "${content}" 0 ${at} before)
  string(REGEX REPLACE "[^\n]" "" newlines "${before}")
  string(LENGTH "${newlines}" count)
  math(EXPR line "${count} + 1")
  set(${outVar} ${line} PARENT_SCOPE)
endfunction()

set(violations 0)
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.hpp" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
list(SORT sources)
foreach(source IN LISTS sources)
  get_filename_component(sourceDir "${source}" DIRECTORY)
  owning_folder("${sourceDir}" own)
  if(own STREQUAL "")
    message(NOTICE "src/${source}: its folder has no place in the layer table of cmake/CheckLayers.cmake")
    math(EXPR violations "${violations} + 1")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${source}" includes ENCODING UTF-8 REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(includeLine IN LISTS includes)
    set(target "")
    set(includedTop "")
    if(includeLine MATCHES "^[ \t]*#[ \t]*include[ \t]*<(Q[A-Za-z0-9_]*([/.][^>]*)?)>")
      set(target "Qt")
      set(included "<${CMAKE_MATCH_1}> of Qt")
    elseif(includeLine MATCHES "^[ \t]*#[ \t]*include[ \t]*\"(([^\"/]+)/[^\"]*)\"")
      set(included "${CMAKE_MATCH_1}")
      # Only includes reaching into a folder of src/; the rest are beside the file or outside the project.
      if(IS_DIRECTORY "${SOURCE_DIR}/${CMAKE_MATCH_2}")
        set(includedTop "${CMAKE_MATCH_2}")
        get_filename_component(includedDir "${included}" DIRECTORY)
        owning_folder("${includedDir}" target)
        if(target STREQUAL "")
          set(target "${includedDir}")
        endif()
      endif()
    endif()
    # The first include by which one top folder reaches another, to name when the other reaches back.
    string(REGEX REPLACE "/.*" "" ownTop "${own}")
    if(NOT includedTop STREQUAL "" AND NOT includedTop STREQUAL ownTop AND NOT DEFINED "reach_${ownTop}_${includedTop}")
      line_of("${SOURCE_DIR}/${source}" "${includeLine}" line)
      set("reach_${ownTop}_${includedTop}" "src/${source}:${line} includes ${included}")
      list(APPEND reaches "${ownTop}>${includedTop}")
    endif()
    if(target STREQUAL "" OR target IN_LIST "allowed_${own}")
      continue()
    endif()
    line_of("${SOURCE_DIR}/${source}" "${includeLine}" line)
    set(allowedHere "${allowed_${own}}")
    list(JOIN allowedHere ", " allowedText)
    message(NOTICE "src/${source}:${line}: ${own} may not include ${included} (${own} may include ${allowedText})")
    math(EXPR violations "${violations} + 1")
  endforeach()
endforeach()

foreach(reach IN LISTS reaches)
  string(REPLACE ">" ";" ends "${reach}")
  list(GET ends 0 from)
  list(GET ends 1 to)
  if(from STRLESS to AND DEFINED "reach_${to}_${from}")
    message(NOTICE "src/${from}/ and src/${to}/ include each other: ${reach_${from}_${to}}; ${reach_${to}_${from}}")
    math(EXPR violations "${violations} + 1")
  endif()
endforeach()

if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) break the layer order")
endif()
list(LENGTH sources fileCount)
message(STATUS
  "Layers hold: ${fileCount} files under src/ include only downward, and no two top folders include each other")
