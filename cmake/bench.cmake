file(GLOB OLVASTI_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
add_executable(olvasti_bench ${OLVASTI_BENCH_SOURCES})
target_link_libraries(olvasti_bench PRIVATE olvasti_core benchmark::benchmark_main)
