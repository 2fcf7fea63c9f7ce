// The desktop's top-level windows on Windows: the walk down the Z order, and bringing a window
// to the foreground past the system's foreground lock.
#include "window_search.h"

#include "win32util.h"

namespace platform {
namespace {

HWND toHwnd(WindowHandle window)
{
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(window));
}

void bringToTop(HWND window)
{
    BringWindowToTop(window);
    SetForegroundWindow(window);
}

// With the foreground lock time-out lifted for the moment of the request, a process that is not
// the foreground process may take the foreground; the old time-out is put back at once.
void bringToTopUnlocked(HWND window)
{
    DWORD timeout = 0;
    const bool known = SystemParametersInfoW(SPI_GETFOREGROUNDLOCKTIMEOUT, 0, &timeout, 0);
    SystemParametersInfoW(SPI_SETFOREGROUNDLOCKTIMEOUT, 0, nullptr, SPIF_SENDCHANGE);
    bringToTop(window);
    if (known)
        SystemParametersInfoW(SPI_SETFOREGROUNDLOCKTIMEOUT, 0, reinterpret_cast<void *>(std::uintptr_t{timeout}),
                              SPIF_SENDCHANGE);
}

} // namespace

bool WalksX11Windows()
{
    return false;
}

std::optional<FrameExtents> WindowFrameExtents(WindowHandle handle)
{
    const HWND window = toHwnd(handle);
    RECT outer{};
    RECT client{};
    POINT clientTopLeft{0, 0};
    if (!IsWindow(window) || !GetWindowRect(window, &outer) || !GetClientRect(window, &client) ||
        !ClientToScreen(window, &clientTopLeft))
        return std::nullopt;
    return FrameExtents{int(clientTopLeft.x - outer.left), int(outer.right - clientTopLeft.x - client.right),
                        int(clientTopLeft.y - outer.top), int(outer.bottom - clientTopLeft.y - client.bottom)};
}

WindowHandle FindWindowByCaption(std::u16string_view caption)
{
    return caption.empty() ? 0 : reinterpret_cast<std::uintptr_t>(FindWindowW(nullptr, win32::wide(std::u16string(caption))));
}

WindowHandle FindWindowByCaptionEnd(std::u16string_view text)
{
    wchar_t caption[kCaptionLength + 1];
    for (HWND window = FindWindowW(nullptr, nullptr); window != nullptr; window = GetWindow(window, GW_HWNDNEXT)) {
        const int length = GetWindowTextW(window, caption, static_cast<int>(std::size(caption)));
        if (length > 0 && CaptionEndsWith(win32::fromWide(caption, static_cast<std::size_t>(length)), text))
            return reinterpret_cast<std::uintptr_t>(window);
    }
    return 0;
}

// Every Windows this program runs on is of the NT family from version 5 on, where the input of
// the window's thread is attached to the foreground thread's first.
bool ForceForegroundWindow(WindowHandle handle)
{
    const HWND window = toHwnd(handle);
    if (IsIconic(window))
        ShowWindow(window, SW_RESTORE);
    if (GetForegroundWindow() == window)
        return true;

    const DWORD foregroundThread = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
    const DWORD windowThread = GetWindowThreadProcessId(window, nullptr);
    bool inFront = false;
    if (AttachThreadInput(windowThread, foregroundThread, TRUE)) {
        bringToTop(window);
        AttachThreadInput(windowThread, foregroundThread, FALSE);
        inFront = GetForegroundWindow() == window;
    }
    if (!inFront)
        bringToTopUnlocked(window);
    return GetForegroundWindow() == window;
}

} // namespace platform
