// libpulse is loaded at run time: every function the cue output calls must be found in the
// library the machine has, and a missing or wrong library must read as "no sound output".
#include "posix/pulse_library.h"

#include <gtest/gtest.h>

namespace {

TEST(PulseLibrary, FindsEveryFunctionInTheMachinesLibpulse)
{
    const std::optional<platform::pulse::Library> library = platform::pulse::Library::Open("libpulse.so.0");
    ASSERT_TRUE(library.has_value());
#define LEXOMAT_EXPECT_FOUND(name) EXPECT_NE(library->name, nullptr) << #name;
    LEXOMAT_PULSE_FUNCTIONS(LEXOMAT_EXPECT_FOUND)
#undef LEXOMAT_EXPECT_FOUND
    EXPECT_EQ(platform::pulse::Loaded()->pa_stream_write, library->pa_stream_write);
}

TEST(PulseLibrary, AMissingOrForeignLibraryGivesNone)
{
    for (const char *fileName : {"liblexomat-no-such-library.so.0", "libc.so.6"})
        EXPECT_FALSE(platform::pulse::Library::Open(fileName).has_value()) << fileName;
}

} // namespace
