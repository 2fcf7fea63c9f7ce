// A wait of a key watch on a thread of its own, for the tests of the watch and its users.
#pragma once

#include "key_watch.h"

#include <chrono>
#include <future>

namespace keywatchtest {

// A wait that has not ended after this long was not woken.
inline constexpr std::chrono::milliseconds kQuiet{300};
inline constexpr std::chrono::milliseconds kTimeout{10000};

class Waiting {
public:
    enum class Begin {
        AtOnce,
        // After the waits that end for what happened so far (a key removed, say) have ended.
        AfterTheChangesSoFar,
    };

    explicit Waiting(platform::KeyWatch &watch, Begin begin = Begin::AfterTheChangesSoFar) : m_watch(watch)
    {
        m_end = start();
        for (int i = 0; begin == Begin::AfterTheChangesSoFar && i < 20 && ended(kQuiet); ++i)
            m_end = start();
    }
    // A wait that never ended is ended with the watch, so that no thread outlives the test.
    ~Waiting()
    {
        if (!ended(std::chrono::milliseconds(0)))
            m_watch.stop();
    }
    Waiting(const Waiting &) = delete;
    Waiting &operator=(const Waiting &) = delete;

    // True while the wait goes on for kQuiet.
    bool blocks() { return !ended(kQuiet); }
    // True when the wait ends in time with the result given.
    bool endsWith(bool result) { return ended(kTimeout) && m_end.get() == result; }
    bool endsWithTrue() { return endsWith(true); }
    bool endsWithFalse() { return endsWith(false); }

private:
    std::shared_future<bool> start()
    {
        return std::async(std::launch::async, [this] { return m_watch.wait(); }).share();
    }
    bool ended(std::chrono::milliseconds within) { return m_end.wait_for(within) == std::future_status::ready; }

    platform::KeyWatch &m_watch;
    std::shared_future<bool> m_end;
};

} // namespace keywatchtest
