// The key watch's contract through key_watch.h and store.h only, so that every backend runs the
// same tests; StoreFixture.h supplies the backend's fresh root. Every watch here is told never to
// poll, so a wait that ends was ended by the system's notification or by stop().
#include "KeyWatchWaiting.h"
#include "StoreFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using keywatchtest::Waiting;
using platform::KeyWatch;

constexpr std::u16string_view kKey = u"Lexomat";

class KeyWatchContract : public testing::Test {
protected:
    void TearDown() override
    {
        if (watch)
            watch->stop(); // no wait outlives the test
    }

    void startWatch() { watch = std::make_unique<KeyWatch>(store, kKey, KeyWatch::Polling::Never); }

    bool putValue(std::u16string_view keyPath = kKey, std::u16string_view name = u"ProgramSetFocus") const
    {
        const auto key = store.openKey(keyPath, true);
        return key && key->writeString(name, u"1");
    }

    bool removeKey() const
    {
        const auto key = store.openKey(kKey, false);
        if (!key)
            return false;
        for (const std::u16string &name : key->valueNames())
            key->deleteValue(name);
        return store.deleteKey(kKey);
    }

    storetest::StoreRoot root;
    platform::UserStore store = root.store();
    std::unique_ptr<KeyWatch> watch;
};

// A value put into the key wakes a waiting thread, whether the key was there, had to be made, or
// had to be made with the store's root folder above it.
TEST_F(KeyWatchContract, AValuePutIntoTheKeyWakesTheWait)
{
    const struct {
        const char *what;
        std::function<bool(const platform::UserStore &)> before;
    } cases[] = {
        {"the key is there", [](const platform::UserStore &s) { return s.openKey(kKey, true) != nullptr; }},
        {"the key is missing", [](const platform::UserStore &s) { return s.openKey(u"Software", true) != nullptr; }},
        {"the store's root is missing", [](const platform::UserStore &) { return true; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const storetest::StoreRoot fresh;
        const platform::UserStore s = fresh.store();
        ASSERT_TRUE(c.before(s));
        KeyWatch w(s, kKey, KeyWatch::Polling::Never);
        EXPECT_FALSE(w.polls());
        Waiting waiting(w);
        ASSERT_TRUE(waiting.blocks()) << "a wait ended with nothing put in";
        const auto key = s.openKey(kKey, true);
        ASSERT_TRUE(key && key->writeString(u"ProgramSetFocus", u"1"));
        EXPECT_TRUE(waiting.endsWithTrue());
        w.stop();
    }
}

// A value put in before the wait, even while nobody waited, ends the next wait at once.
TEST_F(KeyWatchContract, AValuePutInBeforeTheWaitEndsIt)
{
    startWatch();
    ASSERT_TRUE(putValue());
    Waiting waiting(*watch, Waiting::Begin::AtOnce);
    EXPECT_TRUE(waiting.endsWithTrue());
}

// The key removed and made again, thrice over, while the watch runs: the key made wakes nobody
// while it is empty (a reader would delete it under the writer), the value put into it does.
TEST_F(KeyWatchContract, TheKeyRemovedAndMadeAgainIsWatched)
{
    ASSERT_TRUE(putValue());
    startWatch();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(removeKey());
        Waiting waiting(*watch);
        ASSERT_TRUE(waiting.blocks());
        const auto key = store.openKey(kKey, true);
        ASSERT_NE(key, nullptr);
        EXPECT_TRUE(waiting.blocks()) << "the empty key ended the wait";
        ASSERT_TRUE(key->writeString(u"ProgramClose", u"1"));
        EXPECT_TRUE(waiting.endsWithTrue());
    }
}

// Values written into other keys of the store wake nobody, and a key made beside it neither.
TEST_F(KeyWatchContract, OtherKeysWakeNobody)
{
    ASSERT_TRUE(putValue(u"Software\\Lexomat", u"FontSize"));
    startWatch();
    Waiting waiting(*watch);
    ASSERT_TRUE(waiting.blocks());
    ASSERT_TRUE(putValue(u"Software\\Lexomat", u"FontName"));
    ASSERT_TRUE(putValue(u"Software\\Lexomat", u"FontSize"));
    ASSERT_TRUE(putValue(u"Anders", u"ProgramClose"));
    EXPECT_TRUE(waiting.blocks()) << "a change elsewhere in the store ended the wait";
    ASSERT_TRUE(putValue());
    EXPECT_TRUE(waiting.endsWithTrue());
}

// stop() ends a wait in progress at once, and every later wait returns at once.
TEST_F(KeyWatchContract, StopEndsTheWaitAtOnce)
{
    startWatch();
    Waiting waiting(*watch);
    ASSERT_TRUE(waiting.blocks());
    watch->stop();
    EXPECT_TRUE(waiting.endsWithFalse());
    Waiting later(*watch, Waiting::Begin::AtOnce);
    EXPECT_TRUE(later.endsWithFalse());
}

} // namespace
