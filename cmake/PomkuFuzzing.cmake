# pomku_add_fuzz_target(<name> SOURCES ... LIBS ... [SECONDS s])
#
# A fuzz target is a source file defining LLVMFuzzerTestOneInput. Its seeds live in
# tests/fuzz/seeds/<name>/ (one input per file).
#
# With POMKU_FUZZ (clang, libFuzzer; scripts/test-sanitized) the target is a libFuzzer
# program and the test <name> fuzzes it for SECONDS (default 10) from its seeds; every
# library is built with coverage for it. Without POMKU_FUZZ the same source is linked to a
# small driver and the test <name>_seeds runs every seed once, so the targets build and their
# seeds pass in the normal build as well.
option(POMKU_FUZZ "Build the fuzz targets with libFuzzer (needs clang)" OFF)

if(POMKU_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "POMKU_FUZZ needs clang (libFuzzer)")
  endif()
  # Coverage for everything the targets reach; the sanitizer runtime takes the callbacks
  # in the programs that are not fuzz targets.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

set(POMKU_FUZZ_SEED_ROOT ${CMAKE_CURRENT_LIST_DIR}/../tests/fuzz/seeds)

function(pomku_add_fuzz_target name)
  cmake_parse_arguments(F "" "SECONDS" "SOURCES;LIBS" ${ARGN})
  if(NOT F_SECONDS)
    set(F_SECONDS 5)
  endif()
  get_filename_component(seeds ${POMKU_FUZZ_SEED_ROOT}/${name} ABSOLUTE)
  add_executable(${name} ${F_SOURCES})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  if(POMKU_FUZZ)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    # New inputs go to a scratch folder; the committed seeds are only read.
    set(corpus ${CMAKE_CURRENT_BINARY_DIR}/${name}_corpus)
    file(MAKE_DIRECTORY ${corpus})
    add_test(NAME ${name}
             COMMAND ${name} -max_total_time=${F_SECONDS} -timeout=10 -rss_limit_mb=2048
                     -max_len=65536 -print_final_stats=1
                     -artifact_prefix=${CMAKE_CURRENT_BINARY_DIR}/${name}-
                     ${corpus} ${seeds})
    math(EXPR limit "${F_SECONDS} + 120")
    set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT ${limit}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  else()
    target_link_libraries(${name} PRIVATE pomku_fuzz_replay)
    add_test(NAME ${name}_seeds COMMAND ${name} ${seeds})
    set_tests_properties(${name}_seeds PROPERTIES LABELS fuzz TIMEOUT 120
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()
