# Runs the transcript tool with --fewest-count and checks what it prints on standard output and
# its exit status; with -DSTATUS=3 (beyond the known range), that it says so on standard error.
#   cmake -DTOOL=... -DARGS="--position|1:3,2 2:1 3: 4:|--fewest-count" -DOUTPUT=... -DSTATUS=0
#         -P check_transcript_count.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${TOOL} ${args}
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL STATUS OR NOT output STREQUAL "${OUTPUT}")
    message(FATAL_ERROR "'${ARGS}' gave status ${status} and '${output}' (${errors}), "
        "not status ${STATUS} and '${OUTPUT}'")
endif()
if(STATUS EQUAL 3 AND NOT errors MATCHES "fewest moves are known for up to [0-9]+ discs, .*; they are at most [0-9]+\n")
    message(FATAL_ERROR "'${ARGS}' does not say why it has no count: ${errors}")
endif()
