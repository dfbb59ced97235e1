# Run as a script after a test program is linked: lists the program's tests and
# writes the CTest file that runs each of its suites as one test.
#
# One process per suite rather than per test: each sanitized test process spends a
# couple of processor-seconds starting (loading and relocating the instrumented
# libraries) before its first test runs, which dominated the whole test run.
#
# Inputs: TEST_EXECUTABLE, TEST_TARGET, CTEST_FILE, TEST_WORKING_DIR.
cmake_minimum_required(VERSION 3.25)

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "${TEST_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${TEST_WORKING_DIR}"
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE listing_errors
  RESULT_VARIABLE listing_result
  TIMEOUT 300)

set(script "# Written by QuorvelTestSuites.cmake from ${TEST_TARGET} --gtest_list_tests\n")

if(NOT listing_result EQUAL 0)
  # A program that cannot even list its tests still runs as one failing test, so the
  # fault shows in the test run instead of its tests silently going missing.
  string(APPEND script "add_test([==[${TEST_TARGET}]==] [==[${TEST_EXECUTABLE}]==])\n")
  string(APPEND script "set_tests_properties([==[${TEST_TARGET}]==] PROPERTIES WORKING_DIRECTORY [==[${TEST_WORKING_DIR}]==] ENVIRONMENT QT_QPA_PLATFORM=offscreen)\n")
  file(WRITE "${CTEST_FILE}" "${script}")
  message(WARNING "${TEST_TARGET} could not list its tests (${listing_result}):\n${listing_errors}")
  return()
endif()

# The listing: a suite line ("Suite." or "Prefix/Suite/0.  # TypeParam = ..."),
# then its tests, each indented by two spaces.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suite "")
set(suites "")
foreach(line IN LISTS lines)
  if(line MATCHES "^  ([^ #]+)")
    set(test_name "${CMAKE_MATCH_1}")
    if(NOT suite STREQUAL "" AND NOT test_name MATCHES "^DISABLED_")
      math(EXPR "count_${suite_key}" "${count_${suite_key}} + 1")
    endif()
  elseif(line MATCHES "^([^ #]+)\\.")
    set(suite "${CMAKE_MATCH_1}")
    string(MAKE_C_IDENTIFIER "${suite}" suite_key)
    if(suite MATCHES "^DISABLED_|/DISABLED_")
      set(suite "")
    else()
      set("count_${suite_key}" 0)
      list(APPEND suites "${suite}")
    endif()
  endif()
endforeach()

foreach(suite IN LISTS suites)
  string(MAKE_C_IDENTIFIER "${suite}" suite_key)
  set(count "${count_${suite_key}}")
  if(count EQUAL 0)
    continue()
  endif()
  # The limit only catches a hang: five minutes for each test of the suite, at least
  # a quarter of an hour and at most half an hour, since a busy machine makes the
  # tests that start programs or write thousands of files many times slower.
  math(EXPR timeout "300 * ${count}")
  if(timeout LESS 900)
    set(timeout 900)
  elseif(timeout GREATER 1800)
    set(timeout 1800)
  endif()
  # An end-to-end suite drives the real program on a display of its own, reading
  # the screen and waiting for the focus: it takes one of the few display slots
  # scripts/test offers (tests/resources.json), so a handful of them never fight
  # for the processor and the focus at once while the other suites run beside.
  set(groups "")
  if(suite MATCHES "EndToEnd")
    set(groups " RESOURCE_GROUPS displays:1")
  endif()
  string(APPEND script
    "add_test([==[${suite}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
    "set_tests_properties([==[${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${TEST_WORKING_DIR}]==]"
    " ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT ${timeout}${groups}"
    # A suite whose every test skipped itself (a helper program's own suite, or a
    # facility this machine lacks) ends with status 77 (tests/support/TestMain.cpp)
    # and counts as skipped rather than passed; a failing suite still fails.
    " SKIP_RETURN_CODE 77)\n")
endforeach()

file(WRITE "${CTEST_FILE}" "${script}")
