# olvasti-sweep: the batch command. Core only, no Qt.
add_executable(olvasti-sweep ${CMAKE_SOURCE_DIR}/cli/main.cpp)
target_link_libraries(olvasti-sweep PRIVATE olvasti_core)
set_target_properties(olvasti-sweep PROPERTIES AUTOMOC OFF)

# End-to-end tests: run the built command on the files in tests/data.
add_executable(olvasti_cli_tests ${CMAKE_SOURCE_DIR}/tests/cli/SweepCommandTest.cpp)
target_link_libraries(olvasti_cli_tests PRIVATE olvasti_core GTest::gtest_main)
set_target_properties(olvasti_cli_tests PROPERTIES AUTOMOC OFF)
add_dependencies(olvasti_cli_tests olvasti-sweep)
target_compile_definitions(olvasti_cli_tests PRIVATE
  OLVASTI_SWEEP_PATH="$<TARGET_FILE:olvasti-sweep>"
  OLVASTI_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data")
include(GoogleTest)
gtest_discover_tests(olvasti_cli_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS cli)
