# Runs the transcript tool and compares its output byte for byte with a kept transcript, or with
# -DTAIL=ON only the end of the output with a kept closing display. OPTIONS are further arguments,
# separated by |.
#   cmake -DTOOL=... [-DMETHOD=--fewest] -DDISCS=... [-DOPTIONS=--from|5] -DEXPECTED=file
#         [-DTAIL=ON] -P check_transcript.cmake
string(REPLACE "|" ";" options "${OPTIONS}")
execute_process(COMMAND ${TOOL} ${METHOD} ${DISCS} ${options}
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
file(READ ${EXPECTED} expected)
if(TAIL)
    string(LENGTH "${output}" length)
    string(LENGTH "${expected}" wanted)
    if(length GREATER_EQUAL wanted)
        math(EXPR start "${length} - ${wanted}")
        string(SUBSTRING "${output}" ${start} -1 output)
    endif()
endif()
if(NOT status EQUAL 0 OR NOT output STREQUAL expected)
    message(FATAL_ERROR
        "transcript of ${METHOD} ${DISCS} discs ${OPTIONS} differs (status ${status}, ${errors}):\n${output}")
endif()
