# Runs the transcript tool and checks its exit status and what it says: SAYS, a regular
# expression, must match its standard output and error together, each line of its own; with
# -DQUIET=ON it must say nothing on standard error at all.
#   cmake -DTOOL=... -DARGS="--position|1: 2: 3:1 4:2|--count|0" -DSTATUS=0 [-DSAYS=regex]
#         [-DQUIET=ON] -P check_transcript_says.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${TOOL} ${args}
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL STATUS)
    message(FATAL_ERROR "'${ARGS}' gave status ${status}, not ${STATUS}:\n${output}${errors}")
endif()
if(QUIET AND NOT errors STREQUAL "")
    message(FATAL_ERROR "'${ARGS}' said on standard error:\n${errors}")
endif()
if(DEFINED SAYS AND NOT "${output}${errors}" MATCHES "${SAYS}")
    message(FATAL_ERROR "'${ARGS}' did not say '${SAYS}':\n${output}${errors}")
endif()
