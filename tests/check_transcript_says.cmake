# Runs the transcript tool and checks its exit status and what it says: SAYS, a regular
# expression, must match its standard output and error together, each line of its own; with
# -DQUIET=ON it must say nothing on standard error at all; with -DPRINTABLE=ON it must say nothing
# but printable ASCII and line breaks, whatever bytes it was given. In ARGS, <ESC> and <BEL> stand
# for those control bytes.
# With -DUNREADABLE=path, a file that may not be read is made there first; run as root, whom no
# permission stops, the tool then runs as the unprivileged user nobody.
#   cmake -DTOOL=... -DARGS="--position|1: 2: 3:1 4:2|--count|0" -DSTATUS=0 [-DSAYS=regex]
#         [-DQUIET=ON] [-DPRINTABLE=ON] [-DUNREADABLE=path] -P check_transcript_says.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" args "${ARGS}")
string(ASCII 27 escape)
string(ASCII 7 bell)
string(REPLACE "<ESC>" "${escape}" args "${args}")
string(REPLACE "<BEL>" "${bell}" args "${args}")
set(as_user "")
if(UNREADABLE)
    file(WRITE "${UNREADABLE}" "hanoi4 game 1\nrun 3 split\n")
    file(CHMOD "${UNREADABLE}" PERMISSIONS OWNER_WRITE)
    execute_process(COMMAND id -u OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(user STREQUAL "0")
        find_program(SETPRIV setpriv REQUIRED)
        set(as_user ${SETPRIV} --reuid=65534 --regid=65534 --clear-groups)
    endif()
endif()
execute_process(COMMAND ${as_user} ${TOOL} ${args}
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
if(UNREADABLE)
    file(REMOVE "${UNREADABLE}")
endif()
if(NOT status EQUAL STATUS)
    message(FATAL_ERROR "'${ARGS}' gave status ${status}, not ${STATUS}:\n${output}${errors}")
endif()
if(QUIET AND NOT errors STREQUAL "")
    message(FATAL_ERROR "'${ARGS}' said on standard error:\n${errors}")
endif()
if(DEFINED SAYS AND NOT "${output}${errors}" MATCHES "${SAYS}")
    message(FATAL_ERROR "'${ARGS}' did not say '${SAYS}':\n${output}${errors}")
endif()
if(PRINTABLE AND "${output}${errors}" MATCHES "[^\n -~]")
    message(FATAL_ERROR "'${ARGS}' said a byte that is not printable: '${CMAKE_MATCH_0}'")
endif()
