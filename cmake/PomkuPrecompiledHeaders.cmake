# Precompiled headers: most of a translation unit's time here goes into Qt's and GoogleTest's
# headers. Two shared headers are compiled once each, one for the libraries and programs and
# one for the tests (with GoogleTest), and every C++ target of the build reuses one of them,
# including targets added later by a folder's CMakeLists.txt (pomku_use_precompiled_headers
# runs after all folders). A target with compile options of its own that the shared headers
# cannot serve sets DISABLE_PRECOMPILE_HEADERS ON.
#
# A precompiled header is only valid for compilations with the same code model, so every
# target is compiled as position independent code (-fPIC; executables still link as PIE), and
# the hosts carry only the definitions every target has (the global ones, Qt Core's and, for
# the tests, GoogleTest's).
option(POMKU_PCH "Compile with shared precompiled headers" ON)
# Loading the shared header costs about as much as a small file's own code, so the files of
# the libraries and of the tests are compiled a few at a time in one translation unit each
# (unity build). A file's own helpers must then have names no other file of the same target
# uses. The tests' own code is optimised less: it only drives the libraries.
option(POMKU_UNITY_LIBS "Compile the libraries' files in batches (unity build)" ON)
option(POMKU_UNITY_TESTS "Compile the tests' files in batches (unity build)" ON)
set(POMKU_UNITY_BATCH 6 CACHE STRING "Files per translation unit in the unity builds")
option(POMKU_TESTS_O1 "Compile the tests' own files with -O1" ON)

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
# PulseAudio's compile flags define _REENTRANT, which the C library's headers read: everyone
# defines it, so the sound code can use the same header.
add_compile_definitions(_REENTRANT)
set(CMAKE_CXX_COMPILE_OPTIONS_PIE ${CMAKE_CXX_COMPILE_OPTIONS_PIC})

set(POMKU_PCH_HEADERS
  <algorithm> <array> <functional> <memory> <optional> <string> <vector>
  <QByteArray> <QString> <QStringList> <QList> <QObject> <QFile> <QFileInfo> <QDir>
  <QTimer> <QDeadlineTimer> <QProcess> <QCoreApplication>
  <QImage> <QPainter> <QColor> <QScreen> <QGuiApplication>
  <QApplication> <QWidget> <QLabel> <QPushButton> <QToolButton> <QLineEdit> <QCheckBox>
  <QGroupBox> <QPlainTextEdit> <QMenu> <QAction> <QMouseEvent>
  <QSslCertificate> <QSslSocket>)
set(POMKU_TEST_PCH_HEADERS ${POMKU_PCH_HEADERS} <gtest/gtest.h> <QTemporaryDir>)

function(pomku_pch_host name)
  set(source ${CMAKE_BINARY_DIR}/${name}.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "// The host of a shared precompiled header; nothing of its own.\n")
  endif()
  add_library(${name} STATIC EXCLUDE_FROM_ALL ${source})
  # Qt Core's definitions (every target links it); the other modules' headers by path only.
  target_link_libraries(${name} PRIVATE Qt6::Core)
  find_package(Qt6 REQUIRED COMPONENTS Network)
  foreach(module Core Gui Widgets Network)
    target_include_directories(${name} PRIVATE $<TARGET_PROPERTY:Qt6::${module},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
endfunction()

function(pomku_collect_targets dir out)
  get_property(found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    pomku_collect_targets(${sub} more)
    list(APPEND found ${more})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(pomku_unity_build target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${POMKU_UNITY_BATCH})
  # A type in a file's anonymous namespace is no header's type even when the batch includes
  # the file; GCC cannot tell.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

# A target none of whose files (a source and the header beside it) declares a Q_OBJECT or
# Q_GADGET needs no moc: its automoc step and the translation unit it makes are left out.
function(pomku_drop_unneeded_moc target)
  get_target_property(automoc ${target} AUTOMOC)
  if(NOT automoc)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\$<")
      return() # generated lists: keep moc
    endif()
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${dir})
    get_filename_component(stem ${path} NAME_WLE)
    get_filename_component(folder ${path} DIRECTORY)
    foreach(file IN ITEMS ${path} ${folder}/${stem}.h)
      if(EXISTS ${file} AND NOT IS_DIRECTORY ${file})
        file(STRINGS ${file} found REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
        if(found)
          return()
        endif()
      endif()
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

function(pomku_use_precompiled_headers)
  if(NOT POMKU_PCH)
    return()
  endif()
  pomku_pch_host(pomku_pch)
  target_precompile_headers(pomku_pch PRIVATE ${POMKU_PCH_HEADERS})
  pomku_pch_host(pomku_test_pch)
  target_link_libraries(pomku_test_pch PRIVATE GTest::gtest)
  target_precompile_headers(pomku_test_pch PRIVATE ${POMKU_TEST_PCH_HEADERS})
  if(POMKU_TESTS_O1)
    target_compile_options(pomku_test_pch PRIVATE -O1)
  endif()

  pomku_collect_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(disabled ${target} DISABLE_PRECOMPILE_HEADERS)
    if(target MATCHES "^pomku_(test_)?pch$" OR NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$" OR disabled)
      continue()
    endif()
    pomku_drop_unneeded_moc(${target})
    get_target_property(libs ${target} LINK_LIBRARIES)
    if(libs MATCHES "GTest::gtest|pomku_qt_gtest_main")
      set_property(TARGET ${target} PROPERTY PRECOMPILE_HEADERS_REUSE_FROM pomku_test_pch)
      if(POMKU_UNITY_TESTS)
        pomku_unity_build(${target})
      endif()
      if(POMKU_TESTS_O1)
        target_compile_options(${target} PRIVATE -O1)
      endif()
    else()
      set_property(TARGET ${target} PROPERTY PRECOMPILE_HEADERS_REUSE_FROM pomku_pch)
      if(POMKU_UNITY_LIBS AND type STREQUAL "STATIC_LIBRARY")
        pomku_unity_build(${target})
      endif()
    endif()
  endforeach()
endfunction()
