# pomku_add_test(<name> SOURCES ... LIBS ... [X11] [TIMEOUT s] [COST s])
# Each test folder builds one GoogleTest executable. Widget tests run offscreen;
# tests marked X11 need a real X server (scripts/test runs ctest under Xvfb).
# COST: about the seconds a run takes. ctest starts the costly ones first; a fresh clone has
# no times of its own, and a long X11 test started last would hold the one display at the end.
function(pomku_add_test name)
  cmake_parse_arguments(T "X11" "TIMEOUT;COST" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} pomku_qt_gtest_main GTest::gtest Qt6::Widgets)
  add_test(NAME ${name} COMMAND ${name})
  if(T_COST)
    set_tests_properties(${name} PROPERTIES COST ${T_COST})
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  if(T_X11)
    # One display for every X11 test (scripts/test's Xvfb): windows, pointer and focus are
    # shared, so they take it one at a time.
    set_tests_properties(${name} PROPERTIES LABELS x11 TIMEOUT ${T_TIMEOUT} RESOURCE_LOCK x_display
      ENVIRONMENT "POMKU_SOURCE_DIR=${PROJECT_SOURCE_DIR};POMKU_BINARY_DIR=${PROJECT_BINARY_DIR}")
  else()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;POMKU_SOURCE_DIR=${PROJECT_SOURCE_DIR};POMKU_BINARY_DIR=${PROJECT_BINARY_DIR}")
  endif()
endfunction()
