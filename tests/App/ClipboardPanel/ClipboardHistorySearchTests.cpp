#include "App/ClipboardPanel/ClipboardHistorySearch.hpp"
#include "ClipboardPanelFixture.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(ClipboardHistorySearch, KeepsTheItemsWithAnyTextContainingTheQuery) {
    const auto items = makeItems({
        {.number = 1, .title = "Screenshot.PNG"},
        {.number = 2, .subtitle = "image/png, 20 KB"},
        {.number = 3, .plainText = "convert to Png first"},
        {.number = 4, .ocrText = "EXPORT AS PNG"},
        {.number = 5, .title = "report.pdf", .plainText = "quarterly report"},
        {.number = 6, .title = "Ёлка", .plainText = "Новогодняя ЁЛКА в парке"},
        {.number = 7, .title = "Café menu", .subtitle = "Straße"},
        {.number = 8, .plainText = "hello world", .ocrText = "good morning"},
    });
    struct Case {
        const char* query;
        std::vector<int> kept;
    };
    const Case cases[] = {
        {"", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"   ", {1, 2, 3, 4, 5, 6, 7, 8}},
        {" \n\t", {1, 2, 3, 4, 5, 6, 7, 8}},
        {" PNG ", {1, 2, 3, 4}},
        {"png", {1, 2, 3, 4}},
        {"\nreport\n", {5}},
        {"ёлка", {6}},
        {"ЁЛКА В", {6}},
        {"CAFÉ", {7}},
        // Diacritics count: a letter without its accent is another letter.
        {"cafe", {}},
        {"STRASSE", {}},
        {"hello world", {8}},
        {"hello  world", {}},
        {"world hello", {}},
        {"good morning", {8}},
        // The fields are searched one by one, never across their joint.
        {"item 8hello", {}},
        {"zebra", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numbersOf(filteredHistoryItems(items, c.query)), c.kept) << '"' << c.query << '"';
    }
}

TEST(ClipboardHistorySearch, LeavesOtherFieldsUnsearched) {
    auto items = makeItems({{.number = 1, .title = "note"}});
    items[0].sourceBundleID = "com.example.editor";
    items[0].kind = ClipboardHistoryKind::image;
    for (const char* query : {"example", "image", "editor"}) {
        EXPECT_TRUE(filteredHistoryItems(items, query).empty()) << query;
    }
}

}  // namespace
}  // namespace orv
