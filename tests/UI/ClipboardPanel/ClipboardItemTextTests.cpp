#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "UI/ClipboardPanel/ClipboardItemText.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

using namespace ClipboardItemText;

struct Texts {
    explicit Texts(const char* language) : language(language) {}

    const char* language;
    InMemoryUserDefaults defaults;
    LocalizedBundle bundle{Bundle::main(), defaults, [this] { return SystemLanguages{{language}, "en_US"}; }};
};

ClipboardHistoryItem item(ClipboardHistoryKind kind, std::string title, std::string subtitle,
                          std::optional<std::string> ocrText = std::nullopt) {
    ClipboardHistoryItem made;
    made.kind = kind;
    made.title = std::move(title);
    made.subtitle = std::move(subtitle);
    made.ocrText = std::move(ocrText);
    return made;
}

TEST(ClipboardItemText, CompactsWhitespaceAndCutsWholeCharacters) {
    struct Case {
        const char* text;
        int limit;
        std::optional<std::string> compacted;
    };
    const Case cases[] = {
        {"  one \n\t two\u00a0\u2003three  ", 64, "one two three"},
        {" \n\t ", 64, std::nullopt},
        {"", 64, std::nullopt},
        {"abcdef", 4, "abc…"},
        {"abcd", 4, "abcd"},
        // A limit below 2 leaves no room for an ellipsis: nothing is cut.
        {"abcdef", 1, "abcdef"},
        {"e\u0301e\u0301e\u0301", 2, "e\u0301…"},
        {"👩‍👩‍👧‍👦👩‍👩‍👧‍👦👩‍👩‍👧‍👦", 2,
         "👩‍👩‍👧‍👦…"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(compactedText(c.text, c.limit), c.compacted) << c.text;
    }
}

TEST(ClipboardItemText, TheSummaryLeavesOutATitleThatOnlyRepeatsTheKind) {
    const std::string longTitle = "first line\n\n" + std::string(70, 'x');
    struct Case {
        const char* language;
        ClipboardHistoryItem item;
        std::string summary;
    };
    const Case cases[] = {
        {"en", item(ClipboardHistoryKind::image, "Image", "PNG · 64×64"), "Image · PNG · 64×64"},
        {"en", item(ClipboardHistoryKind::text, "CLIPBOARD item", "3 chars"), "Text · 3 chars"},
        {"ru", item(ClipboardHistoryKind::image, "Image", "PNG"), "Изображение · PNG"},
        {"ru", item(ClipboardHistoryKind::image, "изображение", "PNG"), "Изображение · PNG"},
        {"ru", item(ClipboardHistoryKind::file, "элемент буфера обмена", ""), "Файл"},
        {"en", item(ClipboardHistoryKind::text, longTitle, "82 chars"),
         "Text · first line " + std::string(52, 'x') + "… · 82 chars"},
        // Recognised text is spoken for every kind, though only images show it in the row.
        {"en", item(ClipboardHistoryKind::text, "note", "", "  hello\n world "),
         "Text · note · Recognized text: hello world"},
        {"en", item(ClipboardHistoryKind::other, "", "", ""), "Other"},
    };
    for (const Case& c : cases) {
        const Texts texts(c.language);
        EXPECT_EQ(accessibilitySummary(c.item, texts.bundle), c.summary) << c.item.title;
    }
}

TEST(ClipboardItemText, TheAnnouncementNamesThePositionAndTheItem) {
    const ClipboardHistoryItem note = item(ClipboardHistoryKind::text, "50%@ off", "");
    EXPECT_EQ(selectionAnnouncement(note, 2, 5, Texts("en").bundle), "Selected clipboard item 2 of 5: Text · 50%@ off");
    EXPECT_EQ(selectionAnnouncement(note, 1, 1, Texts("ru").bundle),
              "Выбран элемент буфера обмена 1 из 1: Текст · 50%@ off");
}

}  // namespace
}  // namespace orv
