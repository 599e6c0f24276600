#include "Platform/Foundation/StringsTable.hpp"

#include "Support/LogCapture.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(StringsTable, ParsesWellFormedText) {
    struct Case {
        const char* what;
        std::string_view text;
        StringsTable::Entries expected;
        std::set<std::string, std::less<>> repeated = {};
    };
    const Case cases[] = {
        {"empty", "", {}},
        {"comments only", "/* header */\n// nothing yet\n", {}},
        {"free layout", "  \"a\"\n=\n\t\"b\"\r\n;\"c\"=\"d\";", {{"a", "b"}, {"c", "d"}}},
        {"comments between tokens",
         "/* block\n comment */ \"a\" /* x */ = // line\n \"b\" /**/ ; // tail\n\"c\" = \"d\";",
         {{"a", "b"}, {"c", "d"}}},
        {"comment markers inside strings",
         R"("url" = "http://example.com/*x*/";)",
         {{"url", "http://example.com/*x*/"}}},
        {"simple escapes", R"("say \"hi\"" = "a\\b\nc\td\re";)", {{"say \"hi\"", "a\\b\nc\td\re"}}},
        {"unicode escapes", R"("k" = "\u041f\U0440\u0438\u0432\u0435\u0442 \u00e9";)", {{"k", "Привет é"}}},
        {"surrogate pair", R"("smile" = "\ud83d\ude00!";)", {{"smile", "\xF0\x9F\x98\x80!"}}},
        {"byte order mark", "\xEF\xBB\xBF\"a\" = \"b\";", {{"a", "b"}}},
        {"raw UTF-8 and newlines in strings",
         "\"привет\" = \"line one\nline two\";",
         {{"привет", "line one\nline two"}}},
        {"empty key and value", R"("" = "";)", {{"", ""}}},
        {"last duplicate wins", R"("a" = "1"; "b" = "2"; "a" = "3"; "a" = "4";)", {{"a", "4"}, {"b", "2"}}, {"a"}},
    };
    for (const auto& c : cases) {
        const std::optional<StringsTable> table = StringsTable::parse(c.text, "Test.strings");
        ASSERT_TRUE(table) << c.what;
        EXPECT_EQ(table->entries(), c.expected) << c.what;
        EXPECT_EQ(table->repeatedKeys(), c.repeated) << c.what;
    }
}

TEST(StringsTable, MalformedTextGivesNoTableAndLogsTheLine) {
    struct Case {
        const char* what;
        std::string_view text;
        int line;
    };
    const Case cases[] = {
        {"missing semicolon", "\"a\" = \"b\";\n\"c\" = \"d\"\n\"e\" = \"f\";", 2},
        {"missing semicolon at the end", "\"a\" = \"b\"\n\n", 1},
        {"unterminated string", "\"a\" = \"b\";\n\"c\" = \"d;\n\n// never closed\n", 2},
        {"backslash at the very end", "\"a\" = \"b\\", 1},
        {"unterminated comment", "\"a\" = \"b\";\n/* open\n\n", 2},
        {"missing '='", "\"a\" \"b\";", 1},
        {"unquoted key", "\n\nkey = \"b\";", 3},
        {"missing value", "\"a\" = ;", 1},
        {"key without entry", "\"a\" = \"b\";\n\"c\"", 2},
        {"stray slash", "\"a\" = \"b\"; /", 1},
        {"lines counted through comments and strings", "/*\n\n*/ \"a\n\" = \"b\";\n\"c\" = \"d\" x", 5},
        {"unknown escape", "\"a\" = \"\\x41\";", 1},
        {"short unicode escape", "\"a\" = \"\\u12\";", 1},
        {"non-hex unicode escape", "\"a\" = \"\\u12g4\";", 1},
        {"lone high surrogate", "\"a\" = \"\\ud83d\";", 1},
        {"high surrogate before a non-surrogate", "\"a\" = \"\\ud83d\\u0041\";", 1},
        {"lone low surrogate", "\"a\" = \"\\ude00\";", 1},
        {"invalid UTF-8", "\"a\" = \"b\";\n\"c\" = \"\xD0\";", 2},
        {"overlong UTF-8", "\"\xC0\xAF\" = \"b\";", 1},
        {"UTF-16 text", std::string_view("\xFF\xFE\"\0a\0\"\0", 8), 1},
    };
    for (const auto& c : cases) {
        LogCapture capture;
        EXPECT_FALSE(StringsTable::parse(c.text, "ru.lproj/Menu.strings")) << c.what;
        const std::vector<LogEntry> entries = capture.entries();
        ASSERT_EQ(entries.size(), 1u) << c.what;
        EXPECT_EQ(entries[0].level, LogLevel::error) << c.what;
        EXPECT_EQ(entries[0].subsystem, "com.orvelandis.menubar") << c.what;
        EXPECT_EQ(entries[0].category, "bundle") << c.what;
        EXPECT_NE(entries[0].message.find("ru.lproj/Menu.strings: line " + std::to_string(c.line) + ":"),
                  std::string::npos)
            << c.what << ": " << entries[0].message;
    }
}

TEST(StringsTable, LookupFindsOnlyExactKeys) {
    const std::optional<StringsTable> table = StringsTable::parse(R"("Quit" = "Выйти"; "" = "empty";)", "T");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->lookup("Quit"), "Выйти");
    EXPECT_EQ(table->lookup(""), "empty");
    EXPECT_EQ(table->lookup("quit"), std::nullopt);
    EXPECT_EQ(table->lookup("Quit "), std::nullopt);
}

}  // namespace
}  // namespace orv
