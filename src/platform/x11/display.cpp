// Trying the X display before the toolkit does.
#include "display.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace platform {

// Treats an empty DISPLAY like an unset one, then judges the server by a trial connection closed
// on return.
DisplayState displayState()
{
    const char *name = std::getenv("DISPLAY");
    if (!name || !*name)
        return DisplayState::NotNamed;
    // xcb_connect never returns null, even on failure, so xcb_disconnect must free the result
    // either way.
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(nullptr, nullptr),
                                                                                  &xcb_disconnect);
    return xcb_connection_has_error(connection.get()) ? DisplayState::Unreachable : DisplayState::Available;
}

} // namespace platform
