// The desktop's top-level windows: finding one by the end of its caption, and bringing one to the
// front. Every call opens its own short connection to the desktop; nothing here throws.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// A top-level window of the desktop (an X11 window id, a Windows HWND); 0 is no window.
using WindowHandle = std::uint64_t;

// How many UTF-16 units of a caption are looked at.
inline constexpr std::size_t kCaptionLength = 260;

// The caption rule: the caption, cut to kCaptionLength units, holds `text` for the first time
// exactly at its end. An empty text matches nothing.
bool CaptionEndsWith(std::u16string_view caption, std::u16string_view text);

// The first top-level window, from the top of the stacking order down, whose caption meets the
// rule; 0 when there is none or no desktop to ask.
WindowHandle FindWindowByCaptionEnd(std::u16string_view text);

// The first top-level window, from the top of the stacking order down, whose caption (cut to
// kCaptionLength units) is exactly `caption`; 0 when there is none or no desktop to ask.
WindowHandle FindWindowByCaption(std::u16string_view caption);

// True where the desktop's windows are X11 windows (on XWayland too): the program's own windows
// must then be on the X display for the walk to find them, and there is no desktop without one.
bool WalksX11Windows();

// The frame the window manager put around a top-level window, in pixels.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// The window's frame as the system states it at this moment; nullopt while it has not framed the
// window yet, or where there is no window manager. (On X11 the window manager publishes it on the
// window; a toolkit's own guess from the window tree can be wrong while the frame is being built.)
std::optional<FrameExtents> WindowFrameExtents(WindowHandle window);

// Restores the window when it is minimised and makes it the active window; true when it is the
// active window at the end, waited for a short bounded time.
bool ForceForegroundWindow(WindowHandle window);

} // namespace platform
