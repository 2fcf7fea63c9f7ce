// The sound server's client library, loaded when the first cue is asked for rather than linked:
// the game then starts without libpulse and the dozen libraries it brings along (about 4 ms and
// 1 MB of every start, most of it for a player who never begins a game).
#pragma once

#include <pulse/pulseaudio.h>

#include <optional>

namespace platform::pulse {

// Every libpulse function the cue output calls; a function missing here is a link error, as
// libpulse is not linked.
#define LEXOMAT_PULSE_FUNCTIONS(X)                                                                                  \
    X(pa_context_connect)                                                                                            \
    X(pa_context_disconnect)                                                                                         \
    X(pa_context_get_state)                                                                                          \
    X(pa_context_new_with_proplist)                                                                                  \
    X(pa_context_rttime_new)                                                                                         \
    X(pa_context_rttime_restart)                                                                                     \
    X(pa_context_set_state_callback)                                                                                 \
    X(pa_context_unref)                                                                                              \
    X(pa_gettimeofday)                                                                                               \
    X(pa_operation_unref)                                                                                            \
    X(pa_proplist_free)                                                                                              \
    X(pa_proplist_new)                                                                                               \
    X(pa_proplist_sets)                                                                                              \
    X(pa_rtclock_now)                                                                                                \
    X(pa_sample_spec_equal)                                                                                          \
    X(pa_stream_connect_playback)                                                                                    \
    X(pa_stream_cork)                                                                                                \
    X(pa_stream_disconnect)                                                                                          \
    X(pa_stream_get_state)                                                                                           \
    X(pa_stream_get_timing_info)                                                                                     \
    X(pa_stream_new)                                                                                                 \
    X(pa_stream_set_state_callback)                                                                                  \
    X(pa_stream_unref)                                                                                               \
    X(pa_stream_update_timing_info)                                                                                  \
    X(pa_stream_write)                                                                                               \
    X(pa_threaded_mainloop_free)                                                                                     \
    X(pa_threaded_mainloop_get_api)                                                                                  \
    X(pa_threaded_mainloop_lock)                                                                                     \
    X(pa_threaded_mainloop_new)                                                                                      \
    X(pa_threaded_mainloop_start)                                                                                    \
    X(pa_threaded_mainloop_stop)                                                                                     \
    X(pa_threaded_mainloop_unlock)                                                                                   \
    X(pa_timeval_add)                                                                                                \
    X(pa_usec_to_bytes)

struct Library {
#define LEXOMAT_PULSE_MEMBER(name) decltype(&::name) name = nullptr;
    LEXOMAT_PULSE_FUNCTIONS(LEXOMAT_PULSE_MEMBER)
#undef LEXOMAT_PULSE_MEMBER

    // Loads the library of this file name and finds every function in it; nothing when either
    // fails (the reason goes to stderr). A loaded library stays loaded until the process ends.
    static std::optional<Library> Open(const char *fileName);
};

// libpulse itself, loaded at the first call (from any thread); nullptr when the machine has none.
const Library *Loaded();

} // namespace platform::pulse
