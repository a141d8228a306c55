# olvasti-sweep: the batch command. The core alone in CORE_ONLY builds;
# elsewhere also the window's charts, for its --png and --svg images.
add_executable(olvasti-sweep ${CMAKE_SOURCE_DIR}/cli/main.cpp)
target_link_libraries(olvasti-sweep PRIVATE olvasti_core)
set_target_properties(olvasti-sweep PROPERTIES AUTOMOC OFF)
if(TARGET olvasti_ui)
  target_sources(olvasti-sweep PRIVATE ${CMAKE_SOURCE_DIR}/cli/SweepCharts.cpp)
  target_link_libraries(olvasti-sweep PRIVATE olvasti_ui)
  target_compile_definitions(olvasti-sweep PRIVATE OLVASTI_SWEEP_CHARTS)
endif()

# End-to-end tests: run the built command on the files in tests/data.
add_executable(olvasti_cli_tests ${CMAKE_SOURCE_DIR}/tests/cli/SweepCommandTest.cpp)
target_link_libraries(olvasti_cli_tests PRIVATE olvasti_core GTest::gtest_main)
set_target_properties(olvasti_cli_tests PROPERTIES AUTOMOC OFF)
add_dependencies(olvasti_cli_tests olvasti-sweep)
if(TARGET olvasti_ui)
  # Reads the chart images back.
  target_link_libraries(olvasti_cli_tests PRIVATE Qt6::Gui)
  target_compile_definitions(olvasti_cli_tests PRIVATE OLVASTI_SWEEP_CHARTS)
endif()
target_compile_definitions(olvasti_cli_tests PRIVATE
  OLVASTI_SWEEP_PATH="$<TARGET_FILE:olvasti-sweep>"
  OLVASTI_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data")
include(GoogleTest)
gtest_discover_tests(olvasti_cli_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS cli)
