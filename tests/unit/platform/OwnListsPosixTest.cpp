// The folder of the player's own word lists on POSIX: $XDG_DATA_HOME/lexomat/Daten when
// XDG_DATA_HOME is an absolute path, else ~/.local/share/lexomat/Daten.
#include "own_lists.h"

#include "ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct OwnListsCase {
    const char *name;
    std::optional<std::string> xdgDataHome; // nullopt: unset
    std::string home;
    std::u16string expected;
};

class OwnListsPosix : public testing::TestWithParam<OwnListsCase> {};

// An unset, empty or relative XDG_DATA_HOME means the XDG default below the home folder.
TEST_P(OwnListsPosix, FollowsXdgDataHome)
{
    const OwnListsCase &c = GetParam();
    const ScopedEnvironment home("HOME", c.home);
    const ScopedEnvironment data("XDG_DATA_HOME", c.xdgDataHome);
    EXPECT_EQ(platform::ownListsFolder(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OwnListsPosix,
    testing::Values(
        OwnListsCase{"set", "/daten/xdg", "/home/spieler", u"/daten/xdg/lexomat/Daten"},
        OwnListsCase{"setWithTrailingSlash", "/daten/xdg/", "/home/spieler", u"/daten/xdg/lexomat/Daten"},
        OwnListsCase{"unset", std::nullopt, "/home/spieler", u"/home/spieler/.local/share/lexomat/Daten"},
        OwnListsCase{"empty", "", "/home/spieler", u"/home/spieler/.local/share/lexomat/Daten"},
        OwnListsCase{"relative", "daten/xdg", "/home/spieler", u"/home/spieler/.local/share/lexomat/Daten"},
        OwnListsCase{"homeWithUmlautAndSlash", std::nullopt, "/home/j\xc3\xb6rg/",
                     u"/home/j\u00f6rg/.local/share/lexomat/Daten"},
        OwnListsCase{"homeIsRoot", std::nullopt, "/", u"/.local/share/lexomat/Daten"}),
    [](const testing::TestParamInfo<OwnListsCase> &info) { return std::string(info.param.name); });

} // namespace
