# What `cmake --install` puts under the prefix, and nothing outside it: the program, its resources where it looks
# for them (share/orvelandis beside the prefix's bin/, so the folders are fixed rather than GNUInstallDirs'), its
# entry in the applications menu and the icon that entry shows. An installed copy writes its autostart entry
# itself when it runs.

set(orv_identifier com.orvelandis.menubar)

install(TARGETS orvelandis RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/ DESTINATION share/orvelandis)
install(FILES ${PROJECT_SOURCE_DIR}/data/${orv_identifier}.svg DESTINATION share/icons/hicolor/scalable/apps)

# The menu entry names the installed program by its path, which `cmake --install --prefix` settles only when it
# runs, so the entry is made then, by a program of the build (tools/menu-entry).
# Building the program is enough to install it, as the run command builds only that.
add_dependencies(orvelandis orvelandis-menu-entry)
install(CODE "
  set(orv_menu_entry_tool \"$<TARGET_FILE:orvelandis-menu-entry>\")
  set(orv_menu_entry_folder \"${CMAKE_BINARY_DIR}/menu-entry\")
  set(orv_menu_entry_name \"${orv_identifier}.desktop\")
  include(\"${PROJECT_SOURCE_DIR}/cmake/InstallMenuEntry.cmake\")
")
