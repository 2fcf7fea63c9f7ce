// Reading fontconfig's configuration on a thread of its own.
#include "fonts.h"

#include <fontconfig/fontconfig.h>

namespace platform {

// fontconfig keeps one configuration per process and sets it up once, safely against other
// threads: whoever asks later gets the one read here.
FontConfigurationLoader::FontConfigurationLoader() : m_thread([] { FcInit(); }) {}

FontConfigurationLoader::~FontConfigurationLoader()
{
    wait();
}

void FontConfigurationLoader::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace platform
