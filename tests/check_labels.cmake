# Checks that every test of the build has a label, so that each part can be run alone with
# `ctest -L`; lists those that have none.
# Usage: cmake -DCTEST=ctest -DBUILD=build-folder -P check_labels.cmake
#
# ctest itself leaves out every test with a label matching "." (any label), so what it still
# lists has none: one listing, where reading each test's properties from the JSON listing took
# CMake's JSON functions a minute on a busy machine.
execute_process(COMMAND "${CTEST}" -N
    WORKING_DIRECTORY "${BUILD}" OUTPUT_VARIABLE all RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT all MATCHES "Total Tests: ([0-9]+)")
    message(FATAL_ERROR "ctest could not list the tests of ${BUILD}")
endif()
set(count ${CMAKE_MATCH_1})
if(count EQUAL 0)
    message(FATAL_ERROR "ctest listed no tests in ${BUILD}")
endif()
execute_process(COMMAND "${CTEST}" -N -LE "."
    WORKING_DIRECTORY "${BUILD}" OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "ctest could not list the unlabelled tests of ${BUILD}")
endif()
set(unlabelled "")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
    # A test program not built yet stands as one placeholder, which is no test; its tests are
    # checked once it is built, as it is before any test run.
    if(line MATCHES "^ *Test +#[0-9]+: (.+)$")
        set(name "${CMAKE_MATCH_1}")
        if(NOT name MATCHES "_NOT_BUILT$")
            list(APPEND unlabelled "${name}")
        endif()
    endif()
endforeach()
if(unlabelled)
    list(JOIN unlabelled "\n  " names)
    message(FATAL_ERROR "These tests have no label:\n  ${names}")
endif()
message(STATUS "All ${count} tests have a label.")
