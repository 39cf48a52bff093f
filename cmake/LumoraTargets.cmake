# Every library, test and benchmark target is declared through these helpers so that
# warnings, sanitizers and source collection are configured in one place.

function(lumora_apply_common target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  target_compile_options(${target} PRIVATE -Wshadow -Wnon-virtual-dtor)
  if(LUMORA_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(LUMORA_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    # GCC's flow analysis sees through the sanitizers' instrumentation poorly and reports
    # uninitialised members of moved std::variant/std::optional values that are initialised.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
    endif()
  endif()
  if(LUMORA_PRECOMPILED_HEADERS)
    # A header that stops matching its precompiled form would silently cost a full parse.
    target_compile_options(${target} PRIVATE -Winvalid-pch)
    if(CCACHE_PROGRAM AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -fpch-preprocess)
    endif()
  endif()
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
  # Texts and addresses are never made from narrow strings behind our back (the tests' own
  # sources are not converted yet: they set LUMORA_ALLOW_ASCII_CASTS).
  target_compile_definitions(${target} PRIVATE QT_NO_URL_CAST_FROM_STRING)
  if(NOT LUMORA_ALLOW_ASCII_CASTS)
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII)
  endif()
endfunction()

# Headers nearly every source of a Qt library includes; parsed once per library.
set(LUMORA_LIBRARY_PCH_HEADERS
  <QByteArray> <QDateTime> <QHash> <QList> <QObject> <QPointer> <QString> <QStringList> <QUrl> <QVariant>
  <QCoro/QCoroTask>
  <algorithm> <functional> <map> <memory> <optional> <stdexcept> <string> <utility> <variant> <vector>)

# What the widget libraries include besides: the QWidget family, parsed once per library.
set(LUMORA_UI_PCH_HEADERS
  <QApplication> <QBoxLayout> <QEvent> <QIcon> <QLabel> <QPainter> <QPalette> <QPixmap> <QPushButton> <QWidget>)

# The test binaries share one precompiled header (see tests/CMakeLists.txt). QtTest stays out:
# its headers depend on QT_TESTCASE_BUILDDIR, which differs per test folder.
set(LUMORA_TEST_PCH_HEADERS
  <gmock/gmock.h> <gtest/gtest.h>
  <QApplication> <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QFile> <QHash> <QJsonArray>
  <QJsonDocument> <QJsonObject> <QList> <QObject> <QPointer> <QSet> <QString> <QStringList> <QTemporaryDir>
  <QTimer> <QUrl> <QVariant> <QWidget>
  <QCoro/QCoroTask>
  <algorithm> <functional> <map> <memory> <optional> <stdexcept> <string> <utility> <variant> <vector>)

# Compiles the target's sources in batches: headers are parsed and templates instantiated once
# per batch instead of once per source. Names at file scope (anonymous namespaces and
# using-directives included) must therefore be unique within a target, whichever batch a
# source lands in.
function(lumora_unity_build target)
  if(LUMORA_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${LUMORA_UNITY_BATCH_SIZE})
    # In a batch every source is an included file, where GCC takes an anonymous-namespace type
    # in a coroutine frame (a logging category) for one leaking out of a header.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# Ninja reruns moc only when a file of its last scan changes, so a globbed header that arrives
# with an older timestamp (a merge, a checkout) would never be moc'ed. When the set of files
# changes, drop autogen's stamp so the next build rescans.
function(lumora_rerun_autogen_on_new_files target files)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_files.txt)
  set(previous "")
  if(EXISTS ${list_file})
    file(READ ${list_file} previous)
  endif()
  if(NOT previous STREQUAL "${files}")
    file(WRITE ${list_file} "${files}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

# lumora_library(NAME <dir> [TYPE SHARED|STATIC] [LINK ...])
# Collects every .cpp/.h below <dir>; the folder's parent is the include root so
# headers are included as "<Library>/<Path>/<File>.h".
function(lumora_library name)
  cmake_parse_arguments(ARG "" "TYPE" "LINK;SOURCES" ${ARGN})
  if(NOT ARG_TYPE)
    set(ARG_TYPE SHARED)
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  list(FILTER srcs EXCLUDE REGEX "/CMakeFiles/")
  if(NOT srcs AND NOT ARG_SOURCES)
    # Nothing built here yet: keep the target so dependants link against it already.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_LINK})
    return()
  endif()
  add_library(${name} ${ARG_TYPE} ${srcs} ${ARG_SOURCES})
  lumora_rerun_autogen_on_new_files(${name} "${srcs}")
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  if(ARG_LINK)
    target_link_libraries(${name} PUBLIC ${ARG_LINK})
  endif()
  lumora_apply_common(${name})
  lumora_unity_build(${name})
  # Libraries without dependencies are plain C++ and too small to gain from one.
  if(LUMORA_PRECOMPILED_HEADERS AND ARG_LINK)
    target_precompile_headers(${name} PRIVATE ${LUMORA_LIBRARY_PCH_HEADERS})
  endif()
endfunction()

# lumora_test(NAME <dir> LINK ...): one GoogleTest executable per library's test folder.
function(lumora_test name)
  cmake_parse_arguments(ARG "" "" "LINK;LABELS;RESOURCE_LOCK" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  # The folder's fakes belong to its support library (lumora_test_support), compiled once there.
  file(GLOB_RECURSE support_files ${CMAKE_CURRENT_SOURCE_DIR}/support/*)
  if(support_files)
    list(REMOVE_ITEM srcs ${support_files})
  endif()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  lumora_rerun_autogen_on_new_files(${name} "${srcs}")
  target_link_libraries(${name} PRIVATE LumoraTestSupport ${ARG_LINK})
  lumora_apply_common(${name})
  lumora_unity_build(${name})
  if(LUMORA_PRECOMPILED_HEADERS)
    target_precompile_headers(${name} REUSE_FROM LumoraTestPch)
  endif()
  # A process per test case spends most of its time starting Qt; a few shards per binary keep
  # the run parallel without that cost.
  set(shard_count 4)
  math(EXPR last_shard "${shard_count} - 1")
  set(environment QT_QPA_PLATFORM=offscreen LUMORA_TEST_MODE=1 GTEST_TOTAL_SHARDS=${shard_count})
  if(LUMORA_SANITIZE)
    # Leaks are reported; only third-party ones are suppressed, by the file's list.
    list(APPEND environment
      ASAN_OPTIONS=detect_leaks=1
      LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0
      UBSAN_OPTIONS=print_stacktrace=1)
  endif()
  foreach(shard RANGE ${last_shard})
    set(test_name ${name}.shard${shard})
    add_test(NAME ${test_name} COMMAND ${name})
    set_tests_properties(${test_name} PROPERTIES ENVIRONMENT "${environment};GTEST_SHARD_INDEX=${shard}")
    if(ARG_LABELS)
      set_tests_properties(${test_name} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
    if(ARG_RESOURCE_LOCK)
      set_tests_properties(${test_name} PROPERTIES RESOURCE_LOCK "${ARG_RESOURCE_LOCK}")
    endif()
  endforeach()
endfunction()

# lumora_test_support(NAME LINK ...): the fakes and fixtures of a test folder (its support/ folder)
# as a static library, compiled once for the folder's test binary and every target built on them.
# Their headers are included as "support/<File>.h", from the folder above.
function(lumora_test_support name)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/support/*.h)
  add_library(${name} STATIC ${srcs})
  lumora_rerun_autogen_on_new_files(${name} "${srcs}")
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC LumoraTestSupport ${ARG_LINK})
  lumora_apply_common(${name})
  lumora_unity_build(${name})
  if(LUMORA_PRECOMPILED_HEADERS)
    # Compiled with the test binaries' flags (position-independent, the tests' definitions), so
    # the header they share fits these sources too.
    target_precompile_headers(${name} REUSE_FROM LumoraTestPch)
  endif()
endfunction()

# lumora_benchmark(NAME SOURCES ... LINK ...)
function(lumora_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${ARG_LINK})
  lumora_apply_common(${name})
endfunction()
