# The program as a whole: its command line, and its window on real display servers.

add_executable(command_line_test command_line_test.cpp)
target_link_libraries(command_line_test PRIVATE hanoi4_command_line hanoi4_shell GTest::gtest)
target_compile_definitions(command_line_test PRIVATE
    HANOI4_VERSION="${PROJECT_VERSION}"
    HANOI4_PROGRAM="$<TARGET_FILE:hanoi4>"
    HANOI4_PACKAGING_DIR="${PROJECT_SOURCE_DIR}/packaging")
add_dependencies(command_line_test hanoi4)
gtest_discover_tests(command_line_test DISCOVERY_MODE PRE_TEST
    PROPERTIES TIMEOUT 60 LABELS program)

# Starts the window on a headless Wayland compositor and closes it as the compositor would.
find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(wayland_window wayland_window.cpp)
target_link_libraries(wayland_window PRIVATE
    hanoi4_command_line hanoi4_shell hanoi4_lsan_suppressions Qt6::Test Qt6::GuiPrivate)
add_test(NAME wayland_window
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wayland_test.sh $<TARGET_FILE:wayland_window>)

# Runs the real program on an X server and presses EXIT, as a user does; and destroys its window
# from another client during a table's build, as a window manager may.
add_test(NAME x11_exit COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/x11_exit_test.sh $<TARGET_FILE:hanoi4>)
add_test(NAME x11_exit.window_destroyed
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/x11_exit_test.sh $<TARGET_FILE:hanoi4> destroyed)

# The window on an X server, reached by clicks and keys made through the window system, with what
# it shows read back from the server.
add_executable(desktop_test desktop_test.cpp)
target_link_libraries(desktop_test PRIVATE hanoi4_window_fixture hanoi4_lsan_suppressions)
add_test(NAME desktop COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/x11_test.sh $<TARGET_FILE:desktop_test>)

# A glide caught halfway, read from the X server's screen.
add_test(NAME glide.x11 COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/x11_test.sh $<TARGET_FILE:glide_test>)
set_tests_properties(glide.x11 PROPERTIES
    ENVIRONMENT "LANGUAGE=en;LC_ALL=C.UTF-8" LABELS desktop SKIP_RETURN_CODE 77 TIMEOUT 120)

# The close box pressed while a box of the window's is open, sent through the X server.
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
add_executable(close_box_test close_box_test.cpp)
target_link_libraries(close_box_test PRIVATE
    hanoi4_window_fixture hanoi4_lsan_suppressions PkgConfig::XCB)
add_test(NAME close_box
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/x11_test.sh $<TARGET_FILE:close_box_test>)

# The board worked by keys, clicks and menus through an X server, at a whole scale and at one that
# is not, with its selection read by another X client.
add_executable(board_desktop_test board_desktop_test.cpp)
target_link_libraries(board_desktop_test PRIVATE hanoi4_window_fixture hanoi4_lsan_suppressions)
add_test(NAME board_desktop
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/x11_test.sh $<TARGET_FILE:board_desktop_test>)
add_test(NAME scaled.board_desktop
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/scaled_test.sh --scale 1.25
        $<TARGET_FILE:board_desktop_test>)
set_tests_properties(board_desktop scaled.board_desktop PROPERTIES
    ENVIRONMENT "LANGUAGE=en;LC_ALL=C.UTF-8"
    LABELS desktop SKIP_RETURN_CODE 77 TIMEOUT 180)

# The real program worked by a screen reader through the accessibility bus, on X and on Wayland.
find_package(Qt6 REQUIRED COMPONENTS DBus)
add_executable(screen_reader_probe screen_reader_probe.cpp)
target_link_libraries(screen_reader_probe PRIVATE Qt6::DBus hanoi4_lsan_suppressions)
foreach(platform xcb wayland)
    add_test(NAME screen_reader.${platform}
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/screen_reader_test.sh ${platform}
            $<TARGET_FILE:hanoi4> $<TARGET_FILE:screen_reader_probe>)
endforeach()

# The real program heard through Orca, run headless with its speech written to a file, and the
# events and key presses that reach a screen reader on the accessibility bus; each in an X session
# of its own made by the screen-reader kit in screen_reader_kit/.
# Both run on the system's Python (/usr/bin/python3), whose accessibility bindings the test
# packages install.
# They check the words and their order with limits that only a fault exceeds, so they run beside
# the other tests, on any build, however busy the machine.
add_test(NAME screen_reader.orca
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/screen_reader_orca_test.py $<TARGET_FILE:hanoi4>)
add_test(NAME screen_reader.events
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/screen_reader_events_test.py $<TARGET_FILE:hanoi4>)
# Orca's test is the longest of all: started first, it runs beside the others rather than after.
set_tests_properties(screen_reader.orca screen_reader.events PROPERTIES
    LABELS desktop SKIP_RETURN_CODE 77 TIMEOUT 900)
set_tests_properties(screen_reader.orca PROPERTIES COST 1000)

# They skip, saying why, where their display server cannot run; a hang fails instead of blocking.
set_tests_properties(wayland_window x11_exit x11_exit.window_destroyed desktop close_box screen_reader.xcb screen_reader.wayland
    PROPERTIES
    LABELS desktop SKIP_RETURN_CODE 77 TIMEOUT 120)

# The task bar's progress, read off a session bus of the test's own; skipped, saying why, where no
# bus can start. The test program is also the program without a bus that it starts.
add_executable(task_bar_test task_bar_test.cpp)
target_link_libraries(task_bar_test PRIVATE
    hanoi4_command_line hanoi4_shell hanoi4_lsan_suppressions Qt6::Test GTest::gtest)
gtest_discover_tests(task_bar_test DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 60 LABELS program)

# The pixel tests of both views again at twice the scale, read from a real X server's screen.
foreach(pixels board_pixels_test disc_view_test colours_test)
    add_test(NAME scaled.${pixels}
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/scaled_test.sh $<TARGET_FILE:${pixels}>)
    set_tests_properties(scaled.${pixels} PROPERTIES
        LABELS desktop SKIP_RETURN_CODE 77 TIMEOUT 180)
endforeach()

# The real program under a window manager: its window moved, resized and maximised, closed, and
# started again, with the settings file read after each; and a bad file named on its command line
# refused in a box over the window; each case on a server of its own.
foreach(scenario untouched moved maximised unwritable full_screen full_screen_new_manager bad_file)
    add_test(NAME window_place.${scenario}
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/window_place_test.sh $<TARGET_FILE:hanoi4> ${scenario})
    set_tests_properties(window_place.${scenario} PROPERTIES
        LABELS desktop SKIP_RETURN_CODE 77 TIMEOUT 120)
endforeach()

# The exports written by the real program with no display, read back by other readers: giflib's
# decoder, Qt's SVG renderer and image reader, and poppler's pdfinfo and pdftoppm.
find_package(GIF REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Svg)
add_library(hanoi4_export_readers STATIC support/export_readers.cpp support/export_readers.h)
target_link_libraries(hanoi4_export_readers PUBLIC Qt6::Gui Qt6::Svg PRIVATE GIF::GIF)
add_executable(export_test export_test.cpp)
target_link_libraries(export_test PRIVATE hanoi4_export_readers hanoi4_engine GTest::gtest)
target_compile_definitions(export_test PRIVATE HANOI4_PROGRAM="$<TARGET_FILE:hanoi4>"
    HANOI4_PACKAGING_DIR="${PROJECT_SOURCE_DIR}/packaging")
add_dependencies(export_test hanoi4)
gtest_discover_tests(export_test DISCOVERY_MODE PRE_TEST
    PROPERTIES TIMEOUT 120 LABELS program)

# The exports from the window's Export box, read back by the same readers.
hanoi4_window_test(export_window_test export_window_test.cpp)
target_link_libraries(export_window_test PRIVATE hanoi4_export_readers)
