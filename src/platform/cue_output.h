// Where the game's cues are heard: one sound output, kept open, that plays one cue at a time.
// A cue handed over while another still sounds cuts that one off at once. Nothing here waits
// for the sound system: connecting, playing and the answers all happen on the backend's own
// thread, which reports back through the two callbacks (called on that thread).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// Decoded samples of one cue: signed 16-bit, channels interleaved.
struct PcmCue {
    std::uint32_t rate = 0;
    std::uint8_t channels = 0;
    std::vector<std::int16_t> samples;
};

class CueOutput {
public:
    struct Events {
        // The cue with this ticket is really sounding: the sound system has taken its first samples.
        std::function<void(std::uint64_t ticket)> started;
        // No cue can sound: there is no sound system to play them, or it went away. Cues asked
        // for until then are dropped; the next play() tries again, and an output whose sound
        // system can come back (a sound server) also tries again by itself.
        std::function<void()> unavailable;
    };

    virtual ~CueOutput() = default;

    // Starts connecting to the sound system, if that has not begun; returns at once.
    virtual void open() = 0;
    // Plays `cue` from its start, cutting the cue still sounding; opens first when needed.
    virtual void play(std::shared_ptr<const PcmCue> cue, std::uint64_t ticket) = 0;
};

// The platform's output. Its events may come until it is destroyed, never after.
std::unique_ptr<CueOutput> CreateCueOutput(CueOutput::Events events);

} // namespace platform
