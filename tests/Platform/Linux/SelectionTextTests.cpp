#include "Platform/Linux/SelectionText.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

using Encoding = SelectionTextEncoding;

TEST(SelectionText, DecodesEachEncodingAsItsOwnerSentIt) {
    struct Case {
        const char* name;
        Encoding encoding;
        std::string bytes;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"UTF-8 as it is", Encoding::utf8, "привет", "привет"},
        {"Latin-1", Encoding::latin1, "na\xefve \xa9", "naïve ©"},
        {"compound text: ASCII and Latin-1 by default", Encoding::compoundText, "caf\xe9", "café"},
        {"compound text: Cyrillic, then back to Latin-1", Encoding::compoundText,
         "\x1b-L\xdf\xe0\xd8\xd2\xd5\xe2 \x1b-A\xe9", "привет é"},
        {"compound text: a UTF-8 segment", Encoding::compoundText, "a \x1b%G\xe2\x82\xac\x1b%@ b", "a € b"},
        {"compound text: a UTF-8 segment that is not UTF-8", Encoding::compoundText, "a \x1b%G\xff\xfe\x1b%@ b",
         std::nullopt},
        {"compound text: Japanese", Encoding::compoundText, "\x1b$)B\xc6\xfc\xcb\xdc", "日本"},
        {"compound text: a set it cannot read", Encoding::compoundText, "\x1b%/1garbage", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(selectionTextAsUtf8(c.encoding, c.bytes), c.text) << c.name;
    }
}

}  // namespace
}  // namespace orv
