# Qt Test executables of the window and the toolkit. Each runs on the
# offscreen platform so that no display is needed.
#
#   olvasti_add_qt_test(NAME <name> SOURCES <files...> [LIBS <targets...>])
function(olvasti_add_qt_test)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE Qt6::Test ${ARG_LIBS})
  target_include_directories(${ARG_NAME} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  set_target_properties(${ARG_NAME} PROPERTIES AUTOMOC ON)
  add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
  set_tests_properties(${ARG_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;OLVASTI_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data"
    LABELS window
    TIMEOUT 300)
endfunction()

olvasti_add_qt_test(NAME olvasti_toolkit_tests
  SOURCES ${CMAKE_SOURCE_DIR}/tests/window/ToolkitTest.cpp
  LIBS olvasti_toolkit)

olvasti_add_qt_test(NAME olvasti_shell_tests
  SOURCES ${CMAKE_SOURCE_DIR}/tests/window/ShellTest.cpp
  LIBS olvasti_ui)

# The real program under Xvfb: it starts, shows its window and closes.
add_test(NAME olvasti_smoke_xvfb
  COMMAND ${CMAKE_SOURCE_DIR}/tests/window/smoke-xvfb.sh $<TARGET_FILE:olvasti>)
set_tests_properties(olvasti_smoke_xvfb PROPERTIES LABELS window TIMEOUT 120)

olvasti_add_qt_test(NAME olvasti_controls_tests
  SOURCES ${CMAKE_SOURCE_DIR}/tests/window/ControlsTest.cpp
  LIBS olvasti_toolkit)

olvasti_add_qt_test(NAME olvasti_selection_tests
  SOURCES ${CMAKE_SOURCE_DIR}/tests/window/SelectionTest.cpp
  LIBS olvasti_ui)

olvasti_add_qt_test(NAME olvasti_impurity_list_tests
  SOURCES ${CMAKE_SOURCE_DIR}/tests/window/ImpurityListTest.cpp
  LIBS olvasti_ui)

olvasti_add_qt_test(NAME olvasti_run_tests
  SOURCES ${CMAKE_SOURCE_DIR}/tests/window/RunTest.cpp
  LIBS olvasti_ui GTest::gtest)

olvasti_add_qt_test(NAME olvasti_defaults_tests
  SOURCES ${CMAKE_SOURCE_DIR}/tests/window/DefaultsTest.cpp
  LIBS olvasti_ui)

# Random sequences of run commands; also run under ThreadSanitizer by
# scripts/test-tsan.sh.
olvasti_add_qt_test(NAME olvasti_run_stress_tests
  SOURCES ${CMAKE_SOURCE_DIR}/tests/window/RunStressTest.cpp
  LIBS olvasti_ui)

olvasti_add_qt_test(NAME olvasti_save_open_tests
  SOURCES ${CMAKE_SOURCE_DIR}/tests/window/SaveOpenTest.cpp
  LIBS olvasti_ui)

# Chart zoom, pan and hover, the band lines, copying from a grid.
olvasti_add_qt_test(NAME olvasti_chart_interaction_tests
  SOURCES ${CMAKE_SOURCE_DIR}/tests/window/ChartInteractionTest.cpp
  LIBS olvasti_toolkit GTest::gtest)

# The export menu and the band picture of the window.
olvasti_add_qt_test(NAME olvasti_export_tests
  SOURCES ${CMAKE_SOURCE_DIR}/tests/window/ExportTest.cpp
  LIBS olvasti_ui GTest::gtest)
