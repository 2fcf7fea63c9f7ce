// Window search and activation on an X11 desktop (also XWayland), through xcb and its EWMH helpers.
// With a window manager its client list and _NET_ACTIVE_WINDOW are used; without one the window
// tree, and the window is mapped, raised and given the input focus directly.
#include "window_search.h"

#include "utf.h"

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <poll.h>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr std::chrono::milliseconds kActivationWait{500};
constexpr std::uint32_t kIconicState = 3; // ICCCM WM_STATE

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> own(T *reply)
{
    return Reply<T>(reply, &std::free);
}

// One connection to the display named by DISPLAY, with the EWMH atoms.
class Desktop {
public:
    Desktop()
    {
        int screen = 0;
        m_connection = xcb_connect(nullptr, &screen);
        if (xcb_connection_has_error(m_connection))
            return;
        xcb_intern_atom_cookie_t *cookies = xcb_ewmh_init_atoms(m_connection, &m_ewmh);
        if (!cookies || !xcb_ewmh_init_atoms_replies(&m_ewmh, cookies, nullptr))
            return;
        m_ewmhReady = true;
        m_screen = screen;
        m_root = m_ewmh.screens[screen]->root;
        m_wmState = atom("WM_STATE");
        m_ok = m_wmState != XCB_ATOM_NONE;
    }
    ~Desktop()
    {
        if (m_ewmhReady)
            xcb_ewmh_connection_wipe(&m_ewmh);
        xcb_disconnect(m_connection);
    }
    Desktop(const Desktop &) = delete;
    Desktop &operator=(const Desktop &) = delete;

    bool ok() const { return m_ok; }

    // A window manager that keeps to EWMH runs when the root names a check window that exists.
    bool hasWindowManager()
    {
        xcb_window_t check = XCB_WINDOW_NONE;
        if (!xcb_ewmh_get_supporting_wm_check_reply(&m_ewmh, xcb_ewmh_get_supporting_wm_check(&m_ewmh, m_root),
                                                    &check, nullptr))
            return false;
        return check != XCB_WINDOW_NONE && attributes(check) != nullptr;
    }

    // The client windows from the top of the stacking order down.
    std::vector<xcb_window_t> clientsTopFirst(bool windowManager)
    {
        std::vector<xcb_window_t> clients;
        xcb_ewmh_get_windows_reply_t list{};
        if (windowManager && xcb_ewmh_get_client_list_stacking_reply(
                                 &m_ewmh, xcb_ewmh_get_client_list_stacking(&m_ewmh, m_screen), &list, nullptr)) {
            // Minimised clients stay in the list: a second start must find those too.
            clients.assign(list.windows, list.windows + list.windows_len);
            xcb_ewmh_get_windows_reply_wipe(&list);
        } else {
            for (xcb_window_t top : children(m_root)) {
                const auto attrs = attributes(top);
                if (attrs && attrs->map_state == XCB_MAP_STATE_VIEWABLE)
                    clients.push_back(clientOf(top));
            }
        }
        return {clients.rbegin(), clients.rend()};
    }

    // The caption: _NET_WM_NAME (UTF-8), else WM_NAME (Latin-1), up to the first NUL.
    std::u16string caption(xcb_window_t window)
    {
        std::u16string text;
        xcb_ewmh_get_utf8_strings_reply_t name{};
        if (xcb_ewmh_get_wm_name_reply(&m_ewmh, xcb_ewmh_get_wm_name(&m_ewmh, window), &name, nullptr)) {
            text = fromUtf8(std::string_view(name.strings, name.strings_len)).value_or(u"");
            xcb_ewmh_get_utf8_strings_reply_wipe(&name);
        } else if (const auto reply = property(window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY)) {
            const auto *bytes = static_cast<const unsigned char *>(xcb_get_property_value(reply.get()));
            const int length = xcb_get_property_value_length(reply.get());
            text.assign(bytes, bytes + length);
        }
        return text.substr(0, text.find(u'\0'));
    }

    std::optional<FrameExtents> frameExtents(xcb_window_t window)
    {
        xcb_ewmh_get_extents_reply_t extents{};
        if (!xcb_ewmh_get_frame_extents_reply(&m_ewmh, xcb_ewmh_get_frame_extents(&m_ewmh, window), &extents, nullptr))
            return std::nullopt;
        return FrameExtents{int(extents.left), int(extents.right), int(extents.top), int(extents.bottom)};
    }

    bool isMinimised(xcb_window_t window)
    {
        const auto state = property(window, m_wmState, m_wmState);
        return state && xcb_get_property_value_length(state.get()) >= 4 &&
               *static_cast<const std::uint32_t *>(xcb_get_property_value(state.get())) == kIconicState;
    }

    bool isActive(xcb_window_t window, bool windowManager)
    {
        if (windowManager) {
            xcb_window_t active = XCB_WINDOW_NONE;
            return xcb_ewmh_get_active_window_reply(&m_ewmh, xcb_ewmh_get_active_window(&m_ewmh, m_screen), &active,
                                                    nullptr) &&
                   active == window;
        }
        const auto focus = own(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        return focus && focus->focus == window;
    }

    // ICCCM: a client restores its minimised window by mapping it; the window manager does the rest.
    void restore(xcb_window_t window) { xcb_map_window(m_connection, window); }

    void activate(xcb_window_t window, bool windowManager)
    {
        if (windowManager) {
            // Source indication 2 (a pager or other tool acting for the user) is exempt from
            // focus-stealing prevention.
            xcb_ewmh_request_change_active_window(&m_ewmh, m_screen, window, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER,
                                                  XCB_CURRENT_TIME, XCB_WINDOW_NONE);
        } else {
            const std::uint32_t above = XCB_STACK_MODE_ABOVE;
            xcb_map_window(m_connection, window);
            xcb_configure_window(m_connection, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
            xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        }
    }

    // Tells this connection about changes of the active window (or of the input focus).
    void watchActivation(xcb_window_t window, bool windowManager)
    {
        const std::uint32_t mask = windowManager ? XCB_EVENT_MASK_PROPERTY_CHANGE : XCB_EVENT_MASK_FOCUS_CHANGE;
        xcb_change_window_attributes(m_connection, windowManager ? m_root : window, XCB_CW_EVENT_MASK, &mask);
    }

    // Waits, for at most `limit`, until the window is the active one: woken by the events that
    // watchActivation asked for, never by a fixed sleep.
    bool waitUntilActive(xcb_window_t window, bool windowManager, std::chrono::milliseconds limit)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            if (isActive(window, windowManager))
                return true;
            bool queued = false;
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                std::free(event);
                queued = true;
            }
            if (queued)
                continue;
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || xcb_connection_has_error(m_connection))
                return false;
            pollfd readable{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            ::poll(&readable, 1, int(left.count()) + 1);
        }
    }

    void flush() { xcb_flush(m_connection); }

private:
    xcb_atom_t atom(const char *name)
    {
        const auto reply = own(xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, std::uint16_t(std::strlen(name)), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    Reply<xcb_get_window_attributes_reply_t> attributes(xcb_window_t window)
    {
        return own(xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window),
                                                   nullptr));
    }

    Reply<xcb_get_property_reply_t> property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
    {
        auto reply = own(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, name, type, 0, kCaptionLength * 4), nullptr));
        if (!reply || reply->type == XCB_ATOM_NONE)
            return own<xcb_get_property_reply_t>(nullptr);
        return reply;
    }

    // Children from the bottom of the stacking order up.
    std::vector<xcb_window_t> children(xcb_window_t parent)
    {
        const auto tree = own(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, parent), nullptr));
        if (!tree)
            return {};
        const xcb_window_t *first = xcb_query_tree_children(tree.get());
        return {first, first + xcb_query_tree_children_length(tree.get())};
    }

    // A window manager that reparents keeps the client (the window with WM_STATE) inside its
    // frame; without one the top-level window is the client itself.
    xcb_window_t clientOf(xcb_window_t top)
    {
        if (property(top, m_wmState, m_wmState))
            return top;
        const std::vector<xcb_window_t> inner = children(top);
        for (auto it = inner.rbegin(); it != inner.rend(); ++it) {
            if (property(*it, m_wmState, m_wmState))
                return *it;
        }
        return top;
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_ewmh_connection_t m_ewmh{};
    bool m_ewmhReady = false;
    bool m_ok = false;
    int m_screen = 0;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_atom_t m_wmState = XCB_ATOM_NONE;
};

} // namespace

bool WalksX11Windows()
{
    return true;
}

namespace {

// The first client window, top first, whose caption `matches`.
WindowHandle findWindow(const std::function<bool(std::u16string_view caption)> &matches)
{
    Desktop desktop;
    if (!desktop.ok())
        return 0;
    // The top window is examined too: it may well be the running copy.
    for (xcb_window_t window : desktop.clientsTopFirst(desktop.hasWindowManager())) {
        if (matches(desktop.caption(window)))
            return window;
    }
    return 0;
}

} // namespace

WindowHandle FindWindowByCaptionEnd(std::u16string_view text)
{
    if (text.empty())
        return 0;
    return findWindow([text](std::u16string_view caption) { return CaptionEndsWith(caption, text); });
}

WindowHandle FindWindowByCaption(std::u16string_view wanted)
{
    if (wanted.empty())
        return 0;
    return findWindow([wanted](std::u16string_view caption) { return caption.substr(0, kCaptionLength) == wanted; });
}

std::optional<FrameExtents> WindowFrameExtents(WindowHandle handle)
{
    const auto window = xcb_window_t(handle);
    if (window == XCB_WINDOW_NONE || window != handle)
        return std::nullopt;
    Desktop desktop;
    if (!desktop.ok())
        return std::nullopt;
    return desktop.frameExtents(window);
}

bool ForceForegroundWindow(WindowHandle handle)
{
    const auto window = xcb_window_t(handle);
    if (window == XCB_WINDOW_NONE || window != handle)
        return false;
    Desktop desktop;
    if (!desktop.ok())
        return false;
    const bool windowManager = desktop.hasWindowManager();
    if (desktop.isMinimised(window))
        desktop.restore(window);
    if (desktop.isActive(window, windowManager))
        return true;
    desktop.watchActivation(window, windowManager);
    desktop.activate(window, windowManager);
    desktop.flush();
    return desktop.waitUntilActive(window, windowManager, kActivationWait);
}

} // namespace platform
