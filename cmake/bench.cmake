file(GLOB OLVASTI_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
# The window's run is a Qt program of its own, not a Google Benchmark case.
list(FILTER OLVASTI_BENCH_SOURCES EXCLUDE REGEX "/WindowRunBench\\.cpp$")
add_executable(olvasti_bench ${OLVASTI_BENCH_SOURCES})
target_link_libraries(olvasti_bench PRIVATE olvasti_core benchmark::benchmark_main)

# A long run through the window, offscreen; bench/window-bench.sh runs it.
if(TARGET olvasti_ui)
  add_executable(olvasti_window_bench ${CMAKE_SOURCE_DIR}/bench/WindowRunBench.cpp)
  target_link_libraries(olvasti_window_bench PRIVATE olvasti_ui)
endif()
