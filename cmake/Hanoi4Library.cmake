# hanoi4_library(): a static library of one folder that exports only the headers it names, so that
# what a library may include is what it links, and nothing else of the source tree.
#
#   hanoi4_library(<name> HEADERS <public headers> SOURCES <sources and private headers>
#                  [LINKS <public links>] [PRIVATE_LINKS <private links>])
#
# The public headers are reached as "<folder>/<header>" (folder relative to the top of the tree),
# through links in the build tree: the include folder of a library holds its own headers alone.
# A library's sources reach its private headers by their plain name, beside them.

# The folder of links to `headers` of the current source folder that `target` exports to those
# who link it, as "<folder>/<header>".
function(hanoi4_export_headers target scope)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(exported ${PROJECT_BINARY_DIR}/include/${target})
    # Links left over from headers a library no longer exports would still be reachable.
    file(REMOVE_RECURSE ${exported})
    file(MAKE_DIRECTORY ${exported}/${folder})
    foreach(header ${ARGN})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${exported}/${folder}/${header}
            SYMBOLIC)
    endforeach()
    target_include_directories(${target} ${scope} ${exported})
endfunction()

function(hanoi4_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;SOURCES;LINKS;PRIVATE_LINKS")
    add_library(${name} STATIC ${arg_HEADERS} ${arg_SOURCES})
    hanoi4_export_headers(${name} PUBLIC ${arg_HEADERS})
    if(arg_LINKS)
        target_link_libraries(${name} PUBLIC ${arg_LINKS})
    endif()
    if(arg_PRIVATE_LINKS)
        target_link_libraries(${name} PRIVATE ${arg_PRIVATE_LINKS})
    endif()
endfunction()
