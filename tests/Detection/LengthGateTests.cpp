#include "Detection/LengthGate.hpp"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

TEST(LengthGate, CountsCharactersUnlessBypassed) {
    struct Case {
        std::string text;
        std::int64_t minLength;
        bool bypass;
        bool passes;
    };
    const Case cases[] = {
        {"", 3, true, true},
        {"abc", 3, false, true},
        {"abc", 4, false, false},
        {"привет", 6, false, true},   // twelve bytes, six characters
        {"e\u0301", 2, false, false},  // one character
        {"", 0, false, true},
        {"", -1, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LengthGate::passes(c.text, c.minLength, c.bypass), c.passes)
            << c.text << " min " << c.minLength << " bypass " << c.bypass;
    }
}

}  // namespace
}  // namespace orv
