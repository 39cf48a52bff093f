// lumora-startup-watch: starts a program on the X display and reports, from X events (no polling),
// when its first top-level window and its tray icon (an XEmbed client docked by the tray host)
// are mapped. One line per fact, as it happens, times in milliseconds since the exec:
//   pid <n>
//   window <ms>
//   tray <ms>
// Ends when what --want names has been seen (exit 0) or after --timeout ms (exit 2), leaving the
// program running for the caller to measure and stop.
// With --tray-host it starts nothing and waits until a tray host owns the system tray selection.
#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/types.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    bool wantWindow = false;
    bool wantTray = false;
    bool trayHost = false;
    int timeoutMs = 10000;
    std::vector<char *> command;
};

[[noreturn]] void usage()
{
    std::fprintf(stderr, "usage: lumora-startup-watch [--want window|tray|both] [--timeout ms] -- program [args]\n");
    std::exit(64);
}

Options parse(int argc, char **argv)
{
    Options options;
    std::string want = "both";
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (arg == "--tray-host")
            options.trayHost = true;
        else if (arg == "--want" && i + 1 < argc)
            want = argv[++i];
        else if (arg == "--timeout" && i + 1 < argc)
            options.timeoutMs = std::atoi(argv[++i]);
        else
            usage();
    }
    options.wantWindow = want == "window" || want == "both";
    options.wantTray = want == "tray" || want == "both";
    if (options.trayHost)
        return options;
    if (i >= argc || (!options.wantWindow && !options.wantTray))
        usage();
    for (; i < argc; ++i)
        options.command.push_back(argv[i]);
    options.command.push_back(nullptr);
    return options;
}

class Display {
public:
    Display()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection)) {
            std::fprintf(stderr, "lumora-startup-watch: cannot open the display\n");
            std::exit(1);
        }
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        m_pidAtom = atom("_NET_WM_PID");
        m_xembedAtom = atom("_XEMBED_INFO");
    }
    ~Display() { xcb_disconnect(m_connection); }

    xcb_connection_t *connection() const { return m_connection; }
    bool trayHostRuns()
    {
        const xcb_atom_t selection = atom("_NET_SYSTEM_TRAY_S0");
        std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> reply(
            xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, selection), nullptr),
            &std::free);
        return reply && reply->owner != XCB_NONE;
    }
    xcb_window_t root() const { return m_root; }

    void selectEvents(xcb_window_t window, uint32_t mask)
    {
        xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &mask);
        sync();
    }
    // A round trip: everything sent before has been handled by the server.
    void sync() { std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr)); }

    std::optional<uint32_t> pidOf(xcb_window_t window)
    {
        auto reply = property(window, m_pidAtom, XCB_ATOM_CARDINAL);
        if (!reply || xcb_get_property_value_length(reply.get()) != 4)
            return std::nullopt;
        return *static_cast<uint32_t *>(xcb_get_property_value(reply.get()));
    }
    bool isEmbedClient(xcb_window_t window)
    {
        auto reply = property(window, m_xembedAtom, m_xembedAtom);
        return reply && xcb_get_property_value_length(reply.get()) > 0;
    }
    bool isViewable(xcb_window_t window)
    {
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> reply(
            xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), nullptr),
            &std::free);
        return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    }
    // Width and height; nothing when the window is gone.
    std::optional<std::pair<int, int>> sizeOf(xcb_window_t window)
    {
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> reply(
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr), &std::free);
        if (!reply)
            return std::nullopt;
        return std::pair<int, int>(reply->width, reply->height);
    }
    std::optional<xcb_window_t> parentOf(xcb_window_t window)
    {
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> reply(
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr), &std::free);
        if (!reply)
            return std::nullopt;
        return reply->parent;
    }

private:
    xcb_atom_t atom(const char *name)
    {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name),
                                  nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(xcb_window_t window, xcb_atom_t name,
                                                                             xcb_atom_t type)
    {
        return {
            xcb_get_property_reply(m_connection, xcb_get_property(m_connection, 0, window, name, type, 0, 16), nullptr),
            &std::free};
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pidAtom = XCB_ATOM_NONE;
    xcb_atom_t m_xembedAtom = XCB_ATOM_NONE;
};

} // namespace

// A tray host announces itself with a MANAGER message to the root window.
int waitForTrayHost(Display &display, int timeoutMs)
{
    display.selectEvents(display.root(), XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    const int fd = xcb_get_file_descriptor(display.connection());
    while (!display.trayHostRuns()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return 2;
        pollfd waiting{fd, POLLIN, 0};
        ::poll(&waiting, 1, int(left));
        while (xcb_generic_event_t *event = xcb_poll_for_event(display.connection()))
            std::free(event);
    }
    return 0;
}

int main(int argc, char **argv)
{
    const Options options = parse(argc, argv);
    Display display;
    if (options.trayHost)
        return waitForTrayHost(display, options.timeoutMs);
    // New top-level windows and reparenting into the tray host show up on the root window.
    display.selectEvents(display.root(), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);

    const Clock::time_point start = Clock::now();
    const pid_t child = ::fork();
    if (child < 0)
        return 1;
    if (child == 0) {
        ::execvp(options.command[0], options.command.data());
        std::fprintf(stderr, "lumora-startup-watch: cannot run %s: %s\n", options.command[0], std::strerror(errno));
        ::_exit(127);
    }
    std::printf("pid %d\n", int(child));
    std::fflush(stdout);

    const auto elapsedMs = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
    bool windowSeen = false, traySeen = false;
    const auto report = [&](const char *what, bool &seen) {
        if (seen)
            return;
        seen = true;
        std::printf("%s %.1f\n", what, elapsedMs());
        std::fflush(stdout);
    };
    // Qt marks every window as an XEmbed client; with no window manager only the tray host puts
    // one of ours inside another window. The icon's own window may show under the root before it
    // is docked: a top-level window counts once it is bigger than an icon.
    constexpr int kIconSide = 64;
    const auto examine = [&](xcb_window_t window) {
        if (display.pidOf(window) != uint32_t(child) || !display.isViewable(window))
            return;
        const std::optional<xcb_window_t> parent = display.parentOf(window);
        if (!parent)
            return;
        if (*parent != display.root()) {
            if (display.isEmbedClient(window))
                report("tray", traySeen);
        } else {
            const auto size = display.sizeOf(window);
            if (size && size->first > kIconSide && size->second > kIconSide)
                report("window", windowSeen);
        }
    };

    const int fd = xcb_get_file_descriptor(display.connection());
    for (;;) {
        if ((!options.wantWindow || windowSeen) && (!options.wantTray || traySeen))
            return 0;
        const int left = options.timeoutMs - int(elapsedMs());
        if (left <= 0) {
            std::printf("timeout\n");
            return 2;
        }
        pollfd waiting{fd, POLLIN, 0};
        ::poll(&waiting, 1, left);
        while (xcb_generic_event_t *event = xcb_poll_for_event(display.connection())) {
            switch (event->response_type & ~0x80) {
            case XCB_MAP_NOTIFY:
                examine(reinterpret_cast<xcb_map_notify_event_t *>(event)->window);
                break;
            case XCB_REPARENT_NOTIFY: {
                // The tray host maps the icon inside its own window: follow the icon itself, then
                // look once in case it was mapped before we listened.
                const xcb_window_t window = reinterpret_cast<xcb_reparent_notify_event_t *>(event)->window;
                if (display.pidOf(window) == uint32_t(child)) {
                    display.selectEvents(window, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
                    examine(window);
                }
                break;
            }
            default:
                break;
            }
            std::free(event);
        }
        if (xcb_connection_has_error(display.connection()))
            return 1;
    }
}
