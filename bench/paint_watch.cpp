// Starts a program and reports, in milliseconds from its exec, when the X server saw it draw into
// its first N top-level windows. The server's DAMAGE extension tells what was drawn; a mapped
// window that nothing has drawn into yet does not count.
//   usage: paint_watch WINDOWS PROGRAM [ARGUMENTS...]
// Prints the time on standard output, kills the program and exits 0; exits 1 after 10 s.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// Launches a program and follows its top-level windows through X events until enough of them are
// both mapped and drawn into. The event selection on the root window is sent before the fork, so
// the first window's creation is not missed. One polling loop then does the rest: a create event
// attaches a damage object, while map and damage events fill two sets whose overlap is counted.
// The loop also ends on a timeout or a lost connection.
struct ConnectionCloser
{
    void operator()(xcb_connection_t *connection) const { xcb_disconnect(connection); }
};

pid_t startProgram(char **arguments)
{
    const pid_t child = fork();
    if (child == 0) {
        // execvp returns only when it fails. The child then leaves through _exit, which skips the
        // exit handlers and stdio buffers it inherited from the parent.
        execvp(arguments[0], arguments);
        std::perror(arguments[0]);
        _exit(127);
    }
    return child;
}

void stopProgram(pid_t child)
{
    kill(child, SIGKILL);
    // Reaps the child; SIGKILL cannot be caught, so the wait ends once the kernel has torn the
    // program down.
    waitpid(child, nullptr, 0);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: paint_watch WINDOWS PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const std::size_t wanted = static_cast<std::size_t>(std::atoi(argv[1]));
    const std::unique_ptr<xcb_connection_t, ConnectionCloser> connection(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(connection.get())) {
        std::fprintf(stderr, "error: no X server (DISPLAY is \"%s\")\n", std::getenv("DISPLAY"));
        return 2;
    }
    xcb_connection_t *x = connection.get();
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "error: the X server has no DAMAGE extension\n");
        return 2;
    }
    // The extension expects the version exchange before its other requests. The reply's content is
    // not needed, but it is allocated by xcb and has to be freed here.
    free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    // Reports creation and mapping of the root's direct children only, which limits the watch to
    // top-level windows.
    const uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &rootEvents);
    // xcb queues requests in the client, so without this flush the program could create windows
    // before the server knows of the selection.
    xcb_flush(x);

    const Clock::time_point start = Clock::now();
    const pid_t child = startProgram(argv + 2);
    std::set<xcb_window_t> mapped;
    std::set<xcb_window_t> drawnInto;
    std::set<xcb_window_t> painted;
    std::set<xcb_damage_damage_t> damages;
    while (painted.size() < wanted) {
        if (Clock::now() - start > std::chrono::seconds(10)) {
            std::fprintf(stderr, "error: %zu of %zu windows painted after 10 s\n", painted.size(), wanted);
            stopProgram(child);
            return 1;
        }
        // Polling does not block, so the time limit above is still checked when the server sends
        // nothing.
        const std::unique_ptr<xcb_generic_event_t, decltype(&free)> event(xcb_poll_for_event(x), &free);
        if (!event) {
            if (xcb_connection_has_error(x))
                return 2;
            usleep(100);
            continue;
        }
        // The high bit only marks events sent by another client; clearing it leaves the event
        // type.
        const uint8_t type = event->response_type & 0x7f;
        xcb_window_t window = XCB_NONE;
        if (type == XCB_CREATE_NOTIFY) {
            // Watched from its creation, before anything can draw into it.
            const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event.get());
            const xcb_damage_damage_t id = xcb_generate_id(x);
            // At this level the server reports when the damage goes from empty to non-empty.
            // Nothing here empties it again, so one notification per window is enough and later
            // drawing adds no traffic.
            xcb_damage_create(x, id, created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(x);
            damages.insert(id);
            continue;
        }
        if (type == XCB_MAP_NOTIFY) {
            window = reinterpret_cast<xcb_map_notify_event_t *>(event.get())->window;
            mapped.insert(window);
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            window = reinterpret_cast<xcb_damage_notify_event_t *>(event.get())->drawable;
            drawnInto.insert(window);
        } else {
            continue;
        }
        // Either event may come first, so the test runs after both kinds. With two windows wanted,
        // one mapped and drawn and another only mapped gives a count of 1, and the loop goes on.
        if (mapped.count(window) && drawnInto.count(window))
            painted.insert(window);
    }
    // Taken before the program is killed, so that the kill and the wait do not count.
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    stopProgram(child);
    for (const xcb_damage_damage_t id : damages)
        xcb_damage_destroy(x, id);
    xcb_flush(x);
    std::printf("%.1f\n", ms);
    return 0;
}
