// The hand-off channel's records and its writing and reading over a store in a temporary folder.
#include "KoRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Found by GoogleTest through the record's namespace.
void PrintTo(const TRegistrySettings &s, std::ostream *os);
void PrintTo(const TRegistrySettings &s, std::ostream *os)
{
    *os << "{Parameters \"" << s.Parameters.toStdString() << "\", SetFocus \"" << s.SetFocus.toStdString()
        << "\", Close \"" << s.Close.toStdString() << "\"}";
}

namespace {

using namespace KoRegistry;

struct JoinCase {
    const char *what;
    QString parameters;
    QStringList programParameters;
    QString joined;
};

// A given text is taken as it is; otherwise the program's parameters are trimmed, blank ones
// skipped, and every kept one but the very last parameter is followed by "|".
TEST(JoinParametersTest, JoinsTheProgramParameters)
{
    const JoinCase cases[] = {
        {"a given text wins", QStringLiteral(" x|y "), {QStringLiteral("a")}, QStringLiteral(" x|y ")},
        {"no parameters", {}, {}, {}},
        {"blank middle one", {}, {QStringLiteral("a"), QStringLiteral("  "), QStringLiteral("c")}, QStringLiteral("a|c")},
        {"blank last one", {}, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral(" ")}, QStringLiteral("a|b|")},
        {"trimmed", {}, {QStringLiteral(" a\t"), QStringLiteral("\nb ")}, QStringLiteral("a|b")},
        {"all blank", {}, {QStringLiteral(" "), QString()}, {}},
    };
    for (const JoinCase &c : cases)
        EXPECT_EQ(JoinParameters(c.parameters, c.programParameters), c.joined) << c.what;
}

// The makers fill one field; bring-to-front and close default to "1", parameters have no default.
TEST(TRegistrySettingsTest, MakersFillOneField)
{
    EXPECT_EQ(TRegistrySettings::rsSetFocus({}), (TRegistrySettings{{}, QStringLiteral("1"), {}}));
    EXPECT_EQ(TRegistrySettings::rsSetFocus(QStringLiteral("x")), (TRegistrySettings{{}, QStringLiteral("x"), {}}));
    EXPECT_EQ(TRegistrySettings::rsClose({}), (TRegistrySettings{{}, {}, QStringLiteral("1")}));
    EXPECT_EQ(TRegistrySettings::rsClose(QStringLiteral("y")), (TRegistrySettings{{}, {}, QStringLiteral("y")}));
    EXPECT_EQ(TRegistrySettings::rsParameters(QStringLiteral("a|b")), (TRegistrySettings{QStringLiteral("a|b"), {}, {}}));
    // This test program has no QCoreApplication and so no parameters to join.
    EXPECT_EQ(TRegistrySettings::rsParameters({}), TRegistrySettings{});

    TRegistrySettings s;
    const TRegistrySettings copy = s.SetData(QStringLiteral("p"), QStringLiteral("f"), QStringLiteral("c"));
    EXPECT_EQ(s, (TRegistrySettings{QStringLiteral("p"), QStringLiteral("f"), QStringLiteral("c")}));
    EXPECT_EQ(copy, s);
}

// A parameter text is handed over only when there is one and a handler; the result is true
// unless the receiver took it.
TEST(SendParametersTest, ResultSaysWhetherTheReceiverTookTheText)
{
    QObject window;
    QStringList received;
    TAppHandle handle{&window, {}, {}, {}};
    EXPECT_TRUE(SendParameters(handle, QStringLiteral("a|b"))) << "no handler";

    handle.WMCopyData = [&received](const QString &text) {
        received.append(text);
        return true;
    };
    EXPECT_TRUE(SendParameters(handle, QStringLiteral(" \t"))) << "nothing to send";
    EXPECT_TRUE(received.isEmpty());
    EXPECT_FALSE(SendParameters(handle, QStringLiteral(" a|b ")));
    EXPECT_EQ(received, QStringList{QStringLiteral("a|b")});

    handle.WMCopyData = [](const QString &) { return false; };
    EXPECT_TRUE(SendParameters(handle, QStringLiteral("a")));
}

class HandOffStoreTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    platform::UserStore store() const { return platform::UserStore(m_dir.path().toStdU16String()); }
    QString keyFolder() const { return QDir(m_dir.path()).filePath(QStringLiteral("Lexomat")); }
    bool keyExists() const { return QDir(keyFolder()).exists(); }
    // A value file as the store writes it, e.g. "REG_DWORD\n1".
    void putValue(std::u16string_view name, const QByteArray &content) const
    {
        ASSERT_TRUE(QDir().mkpath(keyFolder()));
        QFile file(QDir(keyFolder()).filePath(QString::fromStdU16String(std::u16string(name))));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }
    QByteArray valueFile(const QString &name) const
    {
        QFile file(QDir(keyFolder()).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

// All three requests go in beside Software, come out again in their fields, and the emptied key
// is gone; the next read finds nothing.
TEST_F(HandOffStoreTest, WrittenRequestsAreTakenOutWithTheKey)
{
    const TRegistrySettings all{QStringLiteral("a|b"), QStringLiteral("1"), QStringLiteral("bitte")};
    ASSERT_TRUE(WriteRegistrySettings(store(), Schluessel, all));
    EXPECT_EQ(valueFile(QStringLiteral("ProgramSetFocus")), QByteArray("REG_SZ\n1"));

    TRegistrySettings read{QStringLiteral("old"), QStringLiteral("old"), QStringLiteral("old")};
    EXPECT_TRUE(ReadRegistrySettings(store(), Schluessel, read));
    EXPECT_EQ(read, all);
    EXPECT_FALSE(keyExists());

    EXPECT_FALSE(ReadRegistrySettings(store(), Schluessel, read));
    EXPECT_EQ(read, TRegistrySettings{}) << "the fields are emptied first";
}

// Nothing to write touches nothing; an empty field leaves a waiting request of its kind alone.
TEST_F(HandOffStoreTest, WritingLeavesWhatItDoesNotWrite)
{
    EXPECT_TRUE(WriteRegistrySettings(store(), Schluessel, TRegistrySettings{}));
    EXPECT_FALSE(keyExists());

    ASSERT_TRUE(WriteRegistrySettings(store(), Schluessel, TRegistrySettings::rsClose({})));
    ASSERT_TRUE(WriteRegistrySettings(store(), Schluessel, TRegistrySettings::rsSetFocus({})));
    TRegistrySettings read;
    EXPECT_TRUE(ReadRegistrySettings(store(), Schluessel, read));
    EXPECT_EQ(read, (TRegistrySettings{{}, QStringLiteral("1"), QStringLiteral("1")}));
}

// An empty request value is found and taken out, and carries no request.
TEST_F(HandOffStoreTest, EmptyValueIsTakenOut)
{
    putValue(ProgramClose, "REG_SZ\n");
    TRegistrySettings read;
    EXPECT_TRUE(ReadRegistrySettings(store(), Schluessel, read));
    EXPECT_EQ(read, TRegistrySettings{});
    EXPECT_FALSE(keyExists());
}

// A value of another name keeps the key and is never touched.
TEST_F(HandOffStoreTest, OtherValueKeepsTheKey)
{
    putValue(u"Fremd", "REG_SZ\nbleibt");
    ASSERT_TRUE(WriteRegistrySettings(store(), Schluessel, TRegistrySettings::rsSetFocus({})));
    TRegistrySettings read;
    EXPECT_TRUE(ReadRegistrySettings(store(), Schluessel, read));
    EXPECT_EQ(read.SetFocus, QStringLiteral("1"));
    EXPECT_TRUE(keyExists());
    EXPECT_EQ(valueFile(QStringLiteral("Fremd")), QByteArray("REG_SZ\nbleibt"));
    EXPECT_FALSE(ReadRegistrySettings(store(), Schluessel, read));
    EXPECT_EQ(valueFile(QStringLiteral("Fremd")), QByteArray("REG_SZ\nbleibt"));
}

// A hand-off key that is a link to another folder is neither read nor written: the requests and
// the files there stay as they are.
TEST_F(HandOffStoreTest, ALinkedKeyIsNeitherReadNorWritten)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    QFile request(QDir(elsewhere.path()).filePath(QStringLiteral("ProgramClose")));
    ASSERT_TRUE(request.open(QIODevice::WriteOnly));
    ASSERT_EQ(request.write("REG_SZ\n1"), 8);
    request.close();
    ASSERT_TRUE(QFile::link(elsewhere.path(), keyFolder()));

    TRegistrySettings read;
    EXPECT_FALSE(ReadRegistrySettings(store(), Schluessel, read));
    EXPECT_EQ(read, TRegistrySettings{});
    EXPECT_FALSE(WriteRegistrySettings(store(), Schluessel, TRegistrySettings::rsSetFocus({})));
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("ProgramClose")});
    EXPECT_TRUE(QFileInfo(keyFolder()).isSymLink());
}

// A store that cannot take the request makes the write fail.
TEST_F(HandOffStoreTest, FailedWriteGivesFalse)
{
    QFile blocker(QDir(m_dir.path()).filePath(QStringLiteral("root")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    const platform::UserStore unusable(blocker.fileName().toStdU16String());
    EXPECT_FALSE(WriteRegistrySettings(unusable, Schluessel, TRegistrySettings::rsSetFocus({})));
}

} // namespace
