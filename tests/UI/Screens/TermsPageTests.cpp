#include "ScreenTesting.hpp"
#include "UI/Kit/KitApplication.hpp"

#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Settings/LearnedCorrectionsStore.hpp"
#include "Settings/NegativeCorrectionsStore.hpp"
#include "Settings/SettingsStore.hpp"
#include "Support/Clock.hpp"
#include "UI/Kit/OVButton.hpp"
#include "UI/Screens/TermsPage.hpp"
#include "UI/Screens/TermsWidgets.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orv {
namespace {

class TermsPageTest : public ::testing::Test {
protected:
    TermsPageTest() {
        ensureKitApplication();
        learned_.record("ghbdtn", "привет", clock_.now(), true);
        learned_.record("vbh", "мир", clock_.now(), true);
    }

    std::unique_ptr<TermsScreenView> makePage() {
        auto page = std::make_unique<TermsScreenView>(
            englishTexts(), TermsPageServices{settings_, learned_, blocked_, clock_, [] { return false; }});
        page->resize(760, 1400);
        page->show();
        settle();
        return page;
    }

    // The shown widgets of the type whose accessible name is this, in page order.
    // Types as a keyboard would, one character at a time.
    static void type(QLineEdit* field, const QString& text) {
        field->setFocus();
        for (const QChar character : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
            QApplication::sendEvent(field, &press);
        }
        settle();
    }

    static void erase(QLineEdit* field) {
        field->selectAll();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(field, &press);
        settle();
    }

    static void pressReturn(QLineEdit* field) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(field, &press);
        settle();
    }

    std::vector<std::string> storedSources() const {
        std::vector<std::string> sources;
        for (const LearnedCorrectionEntry& entry : learned_.cachedState().entries) {
            sources.push_back(entry.source);
        }
        return sources;
    }

    InMemoryUserDefaults defaults_;
    SettingsStore settings_{defaults_};
    LearnedCorrectionsStore learned_{defaults_, 32};
    NegativeCorrectionsStore blocked_{defaults_, 32};
    FakeClock clock_{Date::fromTimeIntervalSince1970(1700000000)};
};

TEST_F(TermsPageTest, AddFormShowsEachProblemAndAddsOnlyAValidPair) {
    const auto page = makePage();
    QLineEdit* typed = named<QLineEdit>(*page, "Typed").front();
    QLineEdit* correction = named<QLineEdit>(*page, "Correction").front();
    QWidget* add = named<OVButton>(*page, "Add pair").front();
    struct Case {
        QString typed;
        QString correction;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"", "тест", "Fill in the “typed” field."},
        {"VBH", "", "Pair with “VBH” already exists: vbh → мир."},
        {"ntcn", "", "Fill in the “correction” field."},
        {"ab", "ab", "Typed and correction are the same."},
        {"a", "bc", "“Typed” needs at least 2 characters."},
        {"a@b", "тест", "No “@” allowed (looks like an email)."},
        {"ntcn", "тeст", "Correction can't mix Latin and Cyrillic letters."},
        {"ntcn", "тест", ""},
    };
    for (const Case& test : cases) {
        erase(typed);
        erase(correction);
        type(typed, test.typed);
        type(correction, test.correction);
        if (test.message.empty()) {
            EXPECT_FALSE(showsText(*page, cases[&test - cases.data() - 1].message)) << "the last message is gone";
        } else {
            EXPECT_TRUE(showsText(*page, test.message)) << test.message;
        }
        EXPECT_EQ(add->isEnabled(), test.message.empty()) << test.message;
    }
    pressReturn(typed);
    EXPECT_EQ(storedSources(), (std::vector<std::string>{"ghbdtn", "vbh", "ntcn"}));
    EXPECT_TRUE(typed->text().isEmpty());
}

TEST_F(TermsPageTest, EditingAPairInPlace) {
    const auto page = makePage();
    click(named<RowIconButton>(*page, "Edit learned correction")[1]);
    ASSERT_EQ(named<QLineEdit>(*page, "Typed").size(), 2u);
    QLineEdit* source = named<QLineEdit>(*page, "Typed")[1];
    QWidget* save = named<RowIconButton>(*page, "Save learned correction").front();
    EXPECT_EQ(source->text(), "vbh");

    // Another row's typed text in another letter case cannot be saved; Return does nothing then.
    erase(source);
    type(source, "GHBDTN");
    EXPECT_FALSE(save->isEnabled());
    pressReturn(source);
    EXPECT_EQ(storedSources(), (std::vector<std::string>{"ghbdtn", "vbh"}));

    erase(source);
    type(source, "Vbh");
    EXPECT_TRUE(save->isEnabled());
    click(save);
    EXPECT_EQ(storedSources(), (std::vector<std::string>{"ghbdtn", "Vbh"}));
    EXPECT_TRUE(named<RowIconButton>(*page, "Save learned correction").empty());
}

TEST_F(TermsPageTest, RemoveSelectedSkipsTheRowsTheSearchHides) {
    const auto page = makePage();
    // Each tick redraws the rows, so the boxes are looked up afresh.
    for (std::size_t row = 0; row < 2; ++row) {
        click(shown<QCheckBox>(*page)[row]);
    }
    type(named<QLineEdit>(*page, "Search").front(), "ghb");
    click(named<OVButton>(*page, "Remove selected").front());
    EXPECT_EQ(storedSources(), std::vector<std::string>{"vbh"});
    EXPECT_TRUE(showsText(*page, "No pair matches \"ghb\"."));
}

TEST_F(TermsPageTest, RemovingABlockedSuggestion) {
    blocked_.record("ghbdtn", "привет", NegativeCorrectionMode::sourceWide, clock_.now());
    blocked_.record("ghbdtn", "пример", NegativeCorrectionMode::pairOnly, clock_.now());
    blocked_.record("ntcn", "тест", NegativeCorrectionMode::pairOnly, clock_.now());
    const auto page = makePage();
    EXPECT_TRUE(showsText(*page, "BLOCKED SUGGESTIONS"));

    click(named<RowIconButton>(*page, "Remove this block").back());
    ASSERT_EQ(blocked_.cachedKeys().entries.size(), 2u);
    EXPECT_FALSE(showsText(*page, "ntcn"));

    click(named<RowIconButton>(*page, "Remove all blocks for this source").front());
    EXPECT_TRUE(blocked_.cachedKeys().entries.empty());
    EXPECT_FALSE(showsText(*page, "BLOCKED SUGGESTIONS"));
    EXPECT_EQ(learned_.cachedState().entries.size(), 2u);
}

TEST_F(TermsPageTest, FollowsPairsLearnedElsewhere) {
    const auto page = makePage();
    learned_.record("ntcn", "тест", clock_.now(), true);
    settle();
    EXPECT_TRUE(showsText(*page, "ntcn"));
    learned_.removeAll();
    settle();
    EXPECT_TRUE(showsText(*page, "No pairs yet"));
}

}  // namespace
}  // namespace orv
