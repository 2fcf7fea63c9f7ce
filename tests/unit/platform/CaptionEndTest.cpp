// The caption rule of the window search: the text must occur for the first time exactly at the
// end of the caption, of which only the first 260 UTF-16 units are seen.
#include "window_search.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CaptionCase {
    const char *what;
    std::u16string caption;
    std::u16string text;
    bool matches;
};

const std::u16string kTitel = u"Lexomat V1.01";

TEST(CaptionEndTest, FirstOccurrenceMustEndTheCaption)
{
    const CaptionCase cases[] = {
        {"exactly the text", kTitel, kTitel, true},
        {"other characters before it", u"Spiel - " + kTitel, kTitel, true},
        {"characters after it", kTitel + u" ", kTitel, false},
        {"at its start and again at its end", kTitel + u" - " + kTitel, kTitel, false},
        {"another letter case", u"lexomat v1.01", kTitel, false},
        {"empty text", kTitel, u"", false},
        {"empty caption", u"", kTitel, false},
        {"non-ASCII before it", u"Wörter – " + kTitel, kTitel, true},
        {"260 units, ending with it", std::u16string(260 - kTitel.size(), u'x') + kTitel, kTitel, true},
        {"its true end beyond 260 units", std::u16string(261 - kTitel.size(), u'x') + kTitel, kTitel, false},
        {"cut right after it", std::u16string(260 - kTitel.size(), u'x') + kTitel + u"yz", kTitel, true},
    };
    for (const CaptionCase &c : cases)
        EXPECT_EQ(platform::CaptionEndsWith(c.caption, c.text), c.matches) << c.what;
}

} // namespace
