# libFuzzer targets (clang only): the .n_p reader and the text-to-number
# conversion. The core is built with coverage and the sanitizers; everything
# that links it gets the sanitizer runtimes.
set(OLVASTI_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
target_compile_options(olvasti_core PRIVATE ${OLVASTI_FUZZ_SANITIZERS} -fsanitize=fuzzer-no-link)
target_link_options(olvasti_core INTERFACE -fsanitize=address,undefined)

foreach(target np_reader str_to_float)
  if(target STREQUAL np_reader)
    set(source NpReaderFuzz.cpp)
  else()
    set(source StrToFloatFuzz.cpp)
  endif()
  add_executable(fuzz_${target} ${CMAKE_SOURCE_DIR}/tests/fuzz/${source})
  target_compile_options(fuzz_${target} PRIVATE ${OLVASTI_FUZZ_SANITIZERS} -fsanitize=fuzzer)
  target_link_options(fuzz_${target} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(fuzz_${target} PRIVATE olvasti_core)
endforeach()
