# The toolbar and the Permissions page: their rules, free of Qt, and their widgets.
target_sources(orv_ui_settings_window_logic PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PermissionsPageModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToolbarState.cpp
)
target_sources(orv_ui_settings_window PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FoldOutSection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PermissionsPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsToolbar.cpp
)
