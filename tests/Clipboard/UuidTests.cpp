#include "Clipboard/Uuid.hpp"

#include <gtest/gtest.h>

#include <compare>
#include <optional>
#include <string>

namespace orv {
namespace {

TEST(Uuid, ReadsEitherCaseAndPrintsUpperCase) {
    const struct {
        const char* text;
        const char* printed;
    } cases[] = {
        {"3F2504E0-4F89-11D3-9A0C-0305E82C3301", "3F2504E0-4F89-11D3-9A0C-0305E82C3301"},
        {"3f2504e0-4f89-11d3-9a0c-0305e82c3301", "3F2504E0-4F89-11D3-9A0C-0305E82C3301"},
        {"00000000-0000-0000-0000-000000000000", "00000000-0000-0000-0000-000000000000"},
    };
    for (const auto& c : cases) {
        const std::optional<Uuid> uuid = Uuid::parse(c.text);
        ASSERT_TRUE(uuid) << c.text;
        EXPECT_EQ(uuid->string(), c.printed);
    }
}

TEST(Uuid, RefusesAnythingButThe36CharacterForm) {
    for (const char* text : {
             "",
             "3F2504E04F8911D39A0C0305E82C3301",
             "{3F2504E0-4F89-11D3-9A0C-0305E82C3301}",
             "3F2504E0-4F89-11D3-9A0C-0305E82C330",
             "3F2504E0-4F89-11D3-9A0C-0305E82C33011",
             "3F2504E0-4F89-11D3-9A0C_0305E82C3301",
             "3F2504E0-4F89-11D3-9A0C-0305E82C330G",
             "../../../../../../../../../etc/passw",
             "3F2504E0-4F89-11D3-9A0C-0305E82C33/1",
         }) {
        EXPECT_FALSE(Uuid::parse(text)) << text;
    }
}

TEST(Uuid, AreOrderedAsTheirTexts) {
    const struct {
        const char* left;
        const char* right;
    } cases[] = {
        {"01000000-0000-0000-0000-000000000000", "00000000-0000-0001-0000-000000000000"},
        {"00000000-0000-0000-0100-000000000000", "00000000-0000-0000-0000-000000000001"},
        {"00000000-0000-0001-0000-000000000000", "00000000-0000-0000-FF00-000000000000"},
        {"3F2504E0-4F89-11D3-9A0C-0305E82C3301", "3F2504E0-4F89-11D3-9A0C-0305E82C3302"},
        {"FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF", "00000000-0000-0000-0000-000000000000"},
        {"3F2504E0-4F89-11D3-9A0C-0305E82C3301", "3F2504E0-4F89-11D3-9A0C-0305E82C3301"},
    };
    for (const auto& c : cases) {
        const Uuid left = *Uuid::parse(c.left);
        const Uuid right = *Uuid::parse(c.right);
        EXPECT_EQ(left <=> right, std::string(c.left) <=> std::string(c.right)) << c.left << " " << c.right;
        EXPECT_EQ(right <=> left, std::string(c.right) <=> std::string(c.left)) << c.left << " " << c.right;
        EXPECT_EQ(left == right, std::string(c.left) == std::string(c.right)) << c.left << " " << c.right;
    }
}

TEST(Uuid, RandomOnesAreVersion4AndDiffer) {
    const Uuid first = Uuid::random();
    const Uuid second = Uuid::random();
    EXPECT_NE(first, second);
    const std::string text = first.string();
    EXPECT_EQ(text[14], '4');
    EXPECT_NE(std::string("89AB").find(text[19]), std::string::npos) << text;
    EXPECT_EQ(Uuid::parse(text), first);
}

}  // namespace
}  // namespace orv
