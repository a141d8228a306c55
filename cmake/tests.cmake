# Core tests: GoogleTest, no Qt. One executable so the sanitizer build stays quick.
file(GLOB OLVASTI_CORE_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/core/*.cpp)
add_executable(olvasti_core_tests ${OLVASTI_CORE_TEST_SOURCES})
target_link_libraries(olvasti_core_tests PRIVATE olvasti_core GTest::gtest_main)
target_include_directories(olvasti_core_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
# The Fermi-Dirac tests compute their references in 50 digits: Boost.Multiprecision
# (headers) over MPFR.
find_package(Boost 1.74 REQUIRED)
find_library(OLVASTI_MPFR_LIBRARY mpfr REQUIRED)
find_library(OLVASTI_GMP_LIBRARY gmp REQUIRED)
target_link_libraries(olvasti_core_tests PRIVATE Boost::headers ${OLVASTI_MPFR_LIBRARY}
                      ${OLVASTI_GMP_LIBRARY})
if(OLVASTI_SANITIZE)
  # One process: a sanitized start-up per case would cost more than the cases.
  add_test(NAME olvasti_core_tests COMMAND olvasti_core_tests)
  set_tests_properties(olvasti_core_tests PROPERTIES LABELS core
    ENVIRONMENT "OLVASTI_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data")
else()
  include(GoogleTest)
  gtest_discover_tests(olvasti_core_tests DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS core ENVIRONMENT "OLVASTI_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data")
endif()

if(NOT OLVASTI_CORE_ONLY)
  include(${CMAKE_SOURCE_DIR}/cmake/window_tests.cmake OPTIONAL)
endif()
