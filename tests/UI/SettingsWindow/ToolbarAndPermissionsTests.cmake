orv_add_test(ui_toolbar_permissions_logic_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ToolbarTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PermissionsPageTests.cpp
  DEPENDS
    orv_ui_settings_window_logic
  LABELS core
)

orv_add_test(ui_toolbar_permissions_tests
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/UI/Kit/KitApplication.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ToolbarAndPermissionsWidgetTests.cpp
  DEPENDS
    orv_ui_settings_window
    orv_platform_sim
    Qt6::Test
  LABELS qt
)
