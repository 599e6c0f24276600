#include "UI/Kit/KitApplication.hpp"

#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Settings/SettingsStore.hpp"
#include "Support/ManualMainQueue.hpp"
#include "UI/Notice/NoticePresenterFactory.hpp"
#include "UI/Notice/NoticeWindow.hpp"
#include "UI/SettingsWindow/EscapeClosablePanel.hpp"
#include "UI/SettingsWindow/EscapeClosableWindow.hpp"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orv {
namespace {

struct EscapeCase {
    Qt::KeyboardModifiers modifiers;
    bool closes;
};

TEST(EscapeClosableTest, EscapeClosesBothKindsOfWindowUnlessAModifierIsHeld) {
    ensureKitApplication();
    const std::vector<EscapeCase> cases = {
        {Qt::NoModifier, true},       {Qt::KeypadModifier, true}, {Qt::ShiftModifier, false},
        {Qt::ControlModifier, false}, {Qt::AltModifier, false},   {Qt::MetaModifier, false},
    };
    EscapeClosableWindow window;
    EscapeClosablePanel panel;
    for (QWidget* closable : std::vector<QWidget*>{&window, &panel}) {
        for (const EscapeCase& test : cases) {
            closable->show();
            QTest::keyClick(closable, Qt::Key_Escape, test.modifiers);
            EXPECT_EQ(closable->isVisible(), !test.closes)
                << closable->metaObject()->className() << " " << static_cast<int>(test.modifiers);
        }
        closable->show();
        QTest::keyClick(closable, Qt::Key_A);
        EXPECT_TRUE(closable->isVisible());
        closable->hide();
    }
}

TEST(NoticeWindowTest, ANoticeLeavesTheFocusWhereItWasAndLetsClicksThrough) {
    ensureKitApplication();
    QLineEdit field;
    field.show();
    field.activateWindow();
    field.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&field));

    InMemoryUserDefaults defaults;
    SettingsStore settings(defaults);
    ManualMainQueue queue;
    const std::unique_ptr<MicroFeedbackPresenter> presenter = makeNoticePresenter(queue, settings, englishTexts());
    presenter->show(MicroFeedbackPayload::nothingToUndo());
    queue.drain();
    QApplication::processEvents();

    const NoticeWindow* notice = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* window = dynamic_cast<NoticeWindow*>(top); window != nullptr && window->isVisible()) {
            notice = window;
        }
    }
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(notice->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_FALSE(notice->isActiveWindow());
    EXPECT_EQ(QApplication::focusWidget(), &field);
    QTest::keyClicks(QApplication::focusWidget(), "ok");
    EXPECT_EQ(field.text(), "ok");
}

}  // namespace
}  // namespace orv
