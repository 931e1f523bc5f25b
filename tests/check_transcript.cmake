# Runs the transcript tool and compares its output byte for byte with a kept transcript, or with
# -DTAIL=ON only the end of the output with a kept closing display, or with -DHEAD=ON the output
# with the start of a kept transcript. OPTIONS are further arguments, separated by |.
#   cmake -DTOOL=... [-DMETHOD=--fewest] -DDISCS=... [-DOPTIONS=--from|5] -DEXPECTED=file
#         [-DTAIL=ON | -DHEAD=ON] [-DWINDOW_WORDS=program] -P check_transcript.cmake
# With -DWINDOW_WORDS=program, which prints the window's board words, it first checks that the
# environment gives the window another language than English, so that an English transcript in it
# shows that the tool keeps to English.
if(WINDOW_WORDS)
    execute_process(COMMAND ${WINDOW_WORDS} OUTPUT_VARIABLE words RESULT_VARIABLE words_status)
    if(NOT words_status EQUAL 0 OR words MATCHES "^Step: \n")
        message(FATAL_ERROR
            "the window's board is not translated here (status ${words_status}):\n${words}")
    endif()
endif()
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
if(HEAD)
    string(LENGTH "${output}" length)
    string(SUBSTRING "${expected}" 0 ${length} expected)
    if(length EQUAL 0)
        set(expected "-")
    endif()
endif()
if(NOT status EQUAL 0 OR NOT output STREQUAL expected)
    message(FATAL_ERROR
        "transcript of ${METHOD} ${DISCS} discs ${OPTIONS} differs (status ${status}, ${errors}):\n${output}")
endif()
