# SPDX-License-Identifier: GPL-3.0-or-later
# Qt Test executables of the runner, the widgets and the window. Each runs
# on the offscreen platform so that no display is needed.
#
#   olvasti_add_qt_test(NAME <name> SOURCES <files...> [LIBS <targets...>])
function(olvasti_add_qt_test)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE Qt6::Test ${ARG_LIBS})
  target_include_directories(${ARG_NAME} PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set_target_properties(${ARG_NAME} PROPERTIES AUTOMOC ON)
  add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
  set_tests_properties(${ARG_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;OLVASTI_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/data"
    LABELS window
    TIMEOUT 300)
endfunction()

# ---- runner
olvasti_add_qt_test(NAME olvasti_hand_over_thread_tests
  SOURCES runner/HandOverThreadTest.cpp LIBS olvasti_runner)
olvasti_add_qt_test(NAME olvasti_sweep_worker_tests
  SOURCES runner/SweepWorkerTest.cpp LIBS olvasti_runner)
# Files computed as runs to compare, in the background.
olvasti_add_qt_test(NAME olvasti_background_runs_tests
  SOURCES runner/BackgroundRunsTest.cpp LIBS olvasti_runner)

# ---- widgets
olvasti_add_qt_test(NAME olvasti_text_grid_tests
  SOURCES widgets/TextGridTest.cpp LIBS olvasti_widgets)
olvasti_add_qt_test(NAME olvasti_series_chart_tests
  SOURCES widgets/SeriesChartTest.cpp LIBS olvasti_widgets)
olvasti_add_qt_test(NAME olvasti_dialog_service_tests
  SOURCES widgets/DialogServiceTest.cpp LIBS olvasti_widgets)
olvasti_add_qt_test(NAME olvasti_controls_tests
  SOURCES widgets/ControlsTest.cpp LIBS olvasti_widgets)
# Chart zoom, pan and hover, the band lines, copying from a grid.
olvasti_add_qt_test(NAME olvasti_chart_interaction_tests
  SOURCES widgets/ChartInteractionTest.cpp LIBS olvasti_widgets GTest::gtest)
# The chart menu, box zoom, the image size and the options kept between starts.
olvasti_add_qt_test(NAME olvasti_chart_menu_tests
  SOURCES widgets/ChartMenuTest.cpp LIBS olvasti_widgets GTest::gtest)
# Curves computed as drawn, and a span picked with the mouse.
olvasti_add_qt_test(NAME olvasti_chart_readout_tests
  SOURCES widgets/ChartReadoutTest.cpp LIBS olvasti_widgets GTest::gtest)
# Kept runs on the charts, their legend and colours, the images of several
# runs (the batch command's chart writer is built in).
olvasti_add_qt_test(NAME olvasti_run_curves_tests
  SOURCES widgets/RunCurvesTest.cpp ${PROJECT_SOURCE_DIR}/cli/SweepCharts.cpp LIBS olvasti_widgets GTest::gtest)
# Measured sets' markers over a chart: quantity, range, legend, hover, image.
olvasti_add_qt_test(NAME olvasti_measured_markers_tests
  SOURCES widgets/MeasuredMarkersTest.cpp LIBS olvasti_widgets)
# The kept runs' dialog.
olvasti_add_qt_test(NAME olvasti_kept_runs_dialog_tests
  SOURCES widgets/KeptRunsDialogTest.cpp LIBS olvasti_widgets)

# ---- the window, through tests/ui/WindowDriver.h
olvasti_add_qt_test(NAME olvasti_main_window_tests
  SOURCES ui/MainWindowTest.cpp LIBS olvasti_ui)
olvasti_add_qt_test(NAME olvasti_sample_selection_tests
  SOURCES ui/SampleSelectionTest.cpp LIBS olvasti_ui)
olvasti_add_qt_test(NAME olvasti_impurity_lists_tests
  SOURCES ui/ImpurityListsTest.cpp LIBS olvasti_ui)
olvasti_add_qt_test(NAME olvasti_run_commands_tests
  SOURCES ui/RunCommandsTest.cpp LIBS olvasti_ui GTest::gtest)
olvasti_add_qt_test(NAME olvasti_default_commands_tests
  SOURCES ui/DefaultCommandsTest.cpp LIBS olvasti_ui)
# Random sequences of run commands; also run under ThreadSanitizer by
# scripts/test-tsan.sh.
olvasti_add_qt_test(NAME olvasti_run_stress_tests
  SOURCES ui/RunStressTest.cpp LIBS olvasti_ui)
olvasti_add_qt_test(NAME olvasti_file_commands_tests
  SOURCES ui/FileCommandsTest.cpp LIBS olvasti_ui)
olvasti_add_qt_test(NAME olvasti_materials_tests
  SOURCES ui/MaterialsTest.cpp LIBS olvasti_ui GTest::gtest)
olvasti_add_qt_test(NAME olvasti_export_commands_tests
  SOURCES ui/ExportCommandsTest.cpp LIBS olvasti_ui GTest::gtest)
# The window's CSV against the batch command's.
add_dependencies(olvasti_export_commands_tests olvasti-sweep)
target_compile_definitions(olvasti_export_commands_tests PRIVATE
  OLVASTI_SWEEP_PATH="$<TARGET_FILE:olvasti-sweep>")
# The ionised fractions' chart and the activation energies read off n(T) and p(T).
olvasti_add_qt_test(NAME olvasti_result_readout_tests
  SOURCES ui/ResultReadoutTest.cpp LIBS olvasti_ui)
# The window in English and in Japanese: its texts, their fit, the language menu.
olvasti_add_qt_test(NAME olvasti_language_tests
  SOURCES ui/LanguageTest.cpp LIBS olvasti_ui)
# The statistics menu, the chart titles and the Boltzmann warning.
olvasti_add_qt_test(NAME olvasti_statistics_tests
  SOURCES ui/StatisticsTest.cpp LIBS olvasti_ui)

# The real program under Xvfb: it starts, shows its window and closes.
add_test(NAME olvasti_smoke_xvfb
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/ui/smoke-xvfb.sh $<TARGET_FILE:olvasti>)
set_tests_properties(olvasti_smoke_xvfb PROPERTIES LABELS window TIMEOUT 120)

# ---- the window program's start-up, and the real program's options
olvasti_add_qt_test(NAME olvasti_start_up_tests
  SOURCES app/StartUpTest.cpp LIBS olvasti_app)
target_compile_definitions(olvasti_start_up_tests PRIVATE OLVASTI_PATH="$<TARGET_FILE:olvasti>")
add_dependencies(olvasti_start_up_tests olvasti)

# ---- the window as it grows, its keys, its settings, closing during a run
olvasti_add_qt_test(NAME olvasti_window_layout_tests
  SOURCES ui/WindowLayoutTest.cpp LIBS olvasti_ui)
# The same window at a device pixel ratio of 2.
add_test(NAME olvasti_window_layout_ratio_2_tests
  COMMAND olvasti_window_layout_tests sharpAtDevicePixelRatioTwo)
set_tests_properties(olvasti_window_layout_ratio_2_tests PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2;OLVASTI_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/data"
  LABELS window TIMEOUT 300)
# The 結果 menu: keeping, the kept runs' dialog, restoring, comparing.
olvasti_add_qt_test(NAME olvasti_kept_runs_tests
  SOURCES ui/KeptRunsTest.cpp LIBS olvasti_ui)
# The transport tab: curves during a run, the Hall sign and factor, kept
# runs, and the note for typed constants.
olvasti_add_qt_test(NAME olvasti_transport_tests
  SOURCES ui/TransportTest.cpp LIBS olvasti_ui GTest::gtest)
# The fit dialog: refused without data, a density recovered and written
# back, a fit running as the window closes.
olvasti_add_qt_test(NAME olvasti_fit_tests
  SOURCES ui/FitTest.cpp LIBS olvasti_ui GTest::gtest)
# The heavy-doping effects in the window: the menu, the run, the titles, the
# notes, Save and Open, the fit's refusal.
olvasti_add_qt_test(NAME olvasti_heavy_doping_tests
  SOURCES ui/HeavyDopingTest.cpp LIBS olvasti_ui)
