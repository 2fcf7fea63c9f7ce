// Whether the program can show windows at all. Asked before the toolkit starts, so that a start
// without a display is explained in the program's own words.
#pragma once

namespace platform {

enum class DisplayState {
    Available,   // windows can be shown
    NotNamed,    // no display is named (DISPLAY is unset or empty)
    Unreachable, // the named display does not accept a connection
};

#if defined(_WIN32)
// A Windows program always runs on a desktop.
inline DisplayState displayState()
{
    return DisplayState::Available;
}
#else
// The X display that DISPLAY names, tried with a connection of its own that is closed at once.
DisplayState displayState();
#endif

} // namespace platform
