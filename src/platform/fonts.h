// The system's font configuration, read ahead of the toolkit's first text.
#pragma once

#if !defined(_WIN32)
#include <thread>
#endif

namespace platform {

// Reads the font configuration (fontconfig: its configuration files and font caches) on a thread
// of its own while the program goes on starting; wait() or the destructor waits for it. The
// toolkit's first use of a font then finds the configuration loaded instead of reading it itself,
// which is most of the time the first text costs. On Windows, where the system keeps its fonts
// ready, there is nothing to read.
class FontConfigurationLoader {
public:
#if defined(_WIN32)
    void wait() {}
#else
    FontConfigurationLoader();
    ~FontConfigurationLoader();
    FontConfigurationLoader(const FontConfigurationLoader &) = delete;
    FontConfigurationLoader &operator=(const FontConfigurationLoader &) = delete;

    void wait();

private:
    std::thread m_thread;
#endif
};

} // namespace platform
