// Starts a program and measures what its start costs a user: the time from exec to its window
// mapped and viewable on the X server named by DISPLAY, and its resident memory then and once it
// has settled. Prints one line: "SECONDS RSS_AT_MAP_KIB RSS_SETTLED_KIB", then ends the program.
// Usage: window_timer SETTLE_MS PROGRAM [ARGUMENTS...]
//        window_timer --wait-for-window-manager   (waits until one has taken the screen)
//
// A window counts from the moment the X server shows it, whether a window manager puts a frame
// around it or not: the program's own top-level window (found by _NET_WM_PID), viewable. X is
// asked rather than the program, so the program measured needs nothing of its own for it.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// The process that made the window, by the property every toolkit sets on its top-level windows.
long pidOf(xcb_connection_t* x, xcb_window_t window, xcb_atom_t netWmPid) {
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, netWmPid, XCB_ATOM_CARDINAL, 0, 1),
                               nullptr),
        &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) != 4) {
        return -1;
    }
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
}

bool viewable(xcb_connection_t* x, xcb_window_t window) {
    Reply<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, window), nullptr),
        &std::free);
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

xcb_atom_t atom(xcb_connection_t* x, const std::string& name) {
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, name.size(), name.c_str()), nullptr),
        &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// Resident memory of the process in KiB, from the kernel's own account.
long residentKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    const bool waitForManager = argc == 2 && std::string(argv[1]) == "--wait-for-window-manager";
    if (argc < 3 && !waitForManager) {
        std::fputs(
            "usage: window_timer SETTLE_MS PROGRAM [ARGUMENTS...]\n"
            "       window_timer --wait-for-window-manager\n",
            stderr);
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fputs("window_timer: cannot reach the X server named by DISPLAY\n", stderr);
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    if (waitForManager) {
        // An EWMH window manager names its check window on the root once it manages the screen.
        const xcb_atom_t check = atom(x, "_NET_SUPPORTING_WM_CHECK");
        for (int tries = 0; tries < 100; ++tries) {
            Reply<xcb_get_property_reply_t> reply(
                xcb_get_property_reply(
                    x, xcb_get_property(x, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr),
                &std::free);
            if (reply && xcb_get_property_value_length(reply.get()) == 4) {
                xcb_disconnect(x);
                return 0;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        std::fputs("window_timer: no window manager took the screen\n", stderr);
        xcb_disconnect(x);
        return 1;
    }
    const auto settle = std::chrono::milliseconds(std::atol(argv[1]));
    const xcb_atom_t netWmPid = atom(x, "_NET_WM_PID");
    // Every window made on the root, and every change of every such window, is reported.
    const std::uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &rootEvents);
    xcb_flush(x);

    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    if (posix_spawn(&pid, argv[2], nullptr, nullptr, argv + 2, environ) != 0) {
        std::perror("window_timer: cannot start the program");
        return 1;
    }
    std::set<xcb_window_t> watched;
    const auto shown = [&] {
        for (xcb_window_t window : watched) {
            if (pidOf(x, window, netWmPid) == pid && viewable(x, window)) {
                return true;
            }
        }
        return false;
    };
    bool found = false;
    while (!found) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_wait_for_event(x),
                                                                         &std::free);
        if (!event) {
            std::fputs("window_timer: the X server went away\n", stderr);
            kill(pid, SIGKILL);
            return 1;
        }
        switch (event->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                // A top-level window, perhaps the program's: its own changes are wanted too, as a
                // window manager maps it inside a frame of its own, out of the root's sight.
                const xcb_window_t window =
                    reinterpret_cast<xcb_create_notify_event_t*>(event.get())->window;
                const std::uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                xcb_change_window_attributes(x, window, XCB_CW_EVENT_MASK, &events);
                watched.insert(window);
                found = shown();
                break;
            }
            case XCB_MAP_NOTIFY:
                found = shown();
                break;
            default:
                break;
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const long atMap = residentKib(pid);
    std::this_thread::sleep_for(settle);
    const long settled = residentKib(pid);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    xcb_disconnect(x);
    std::printf("%.6f %ld %ld\n", seconds, atMap, settled);
    return 0;
}
