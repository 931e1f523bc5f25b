# Runs the transcript tool and compares its output byte for byte with a kept transcript, or checks
# that it refuses a count with status 2.
#   cmake -DTOOL=... -DDISCS=... [-DEXPECTED=file | -DREFUSED=ON] -P check_transcript.cmake
execute_process(COMMAND ${TOOL} ${DISCS}
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
if(REFUSED)
    if(NOT status EQUAL 2 OR NOT output STREQUAL "" OR errors STREQUAL "")
        message(FATAL_ERROR "'${DISCS}' was not refused: status ${status}, error '${errors}'")
    endif()
    return()
endif()
file(READ ${EXPECTED} expected)
if(NOT status EQUAL 0 OR NOT output STREQUAL expected)
    message(FATAL_ERROR "transcript of ${DISCS} discs differs (status ${status}):\n${output}")
endif()
