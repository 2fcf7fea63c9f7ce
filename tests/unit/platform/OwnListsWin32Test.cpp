// The folder of the player's own word lists on Windows: Lexomat\Daten in the user's roaming
// application data folder, the one %APPDATA% names, whatever XDG_DATA_HOME says (under Wine the
// host's value of it reaches the program).
#include "own_lists.h"

#include "ScopedEnvironment.h"

#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

class OwnListsWin32 : public testing::TestWithParam<std::optional<std::string>> {};

TEST_P(OwnListsWin32, IsBelowTheRoamingApplicationDataFolder)
{
    const QString appData = qEnvironmentVariable("APPDATA");
    ASSERT_FALSE(appData.isEmpty()) << "no %APPDATA%";
    ASSERT_TRUE(QFileInfo(appData).isDir()) << appData.toStdString();
    const ScopedEnvironment data("XDG_DATA_HOME", GetParam());
    EXPECT_EQ(QString::fromStdU16String(platform::ownListsFolder()), appData + QStringLiteral("\\Lexomat\\Daten"));
}

INSTANTIATE_TEST_SUITE_P(XdgDataHome, OwnListsWin32,
                         testing::Values(std::nullopt, std::string("/tmp/lexomat-test-data"), std::string("C:\\Daten")),
                         [](const testing::TestParamInfo<std::optional<std::string>> &info) {
                             return std::string(!info.param ? "unset" : info.param->front() == '/' ? "unixPath" : "windowsPath");
                         });

} // namespace
