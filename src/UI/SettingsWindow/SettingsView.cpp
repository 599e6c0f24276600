#include "UI/SettingsWindow/SettingsView.hpp"

#include "Platform/Foundation/NotificationCenter.hpp"
#include "Settings/NotificationNames.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/SettingsWindow/OVSidebar.hpp"
#include "UI/SettingsWindow/SettingsNavigation.hpp"
#include "UI/SettingsWindow/SettingsPageRegistry.hpp"
#include "UI/SettingsWindow/SettingsWindowModel.hpp"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QPalette>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace orv {
namespace {

Qt::Key qtKey(char key) {
    if (key >= 'a' && key <= 'z') {
        return static_cast<Qt::Key>(Qt::Key_A + (key - 'a'));
    }
    return static_cast<Qt::Key>(Qt::Key_0 + (key - '0'));
}

void fillWith(QWidget* widget, const KitColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, qColor(color));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Deleted once control is back in the event loop, since the request to replace it may come from inside it.
void retire(QWidget* widget) {
    if (widget != nullptr) {
        widget->hide();
        widget->setParent(nullptr);
        widget->deleteLater();
    }
}

}  // namespace

SettingsView::SettingsView(Parts parts, std::optional<OVScreen> requestedInitialScreen, QWidget* parent)
    : QWidget(parent),
      parts_(std::move(parts)),
      requestedInitialScreen_(requestedInitialScreen),
      active_(requestedInitialScreen.value_or(OVScreen::impact)) {
    fillWith(this, OVColor::paper);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    build();

    // Command on this desktop is the Control key. The shortcuts live on the view itself, so a rebuild
    // leaves them in place.
    for (const OVScreen screen : allScreens()) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::ControlModifier | qtKey(shortcutKey(screen))), this);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, this, [this, screen] { setActive(screen); });
    }

    const auto open = [this](const Notification& notification) {
        if (const std::optional<OVScreen> screen = screenForNotification(notification)) {
            setActive(*screen);
        }
    };
    NotificationCenter& center = NotificationCenter::defaultCenter();
    openSettingsScreen_ = center.addObserver(std::string(kOpenSettingsScreenNotification), nullptr, open);
    openHotkeysScreen_ = center.addObserver(std::string(kOpenHotkeysScreenNotification), nullptr, open);
    language_ = parts_.model.observeUiLanguage([this] {
        // The setting is told of a write before it is stored: look on the next turn.
        QTimer::singleShot(0, this, [this] { languageMayHaveChanged(); });
    });
}

void SettingsView::build() {
    builtLanguage_ = parts_.model.uiLanguageRaw();
    retire(content_);
    content_ = new QWidget(this);
    auto* row = new QHBoxLayout(content_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    Binding<OVScreen> active{[this] { return active_; }, [this](const OVScreen& screen) { setActive(screen); }};
    const std::vector<SidebarSection>& sections = sidebarSections();
    sidebar_ = new OVSidebar(active, sections[0].pages, sections[1].pages, sections[2].pages, parts_.texts, content_);
    row->addWidget(sidebar_);

    auto* column = new QWidget(content_);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    if (parts_.makeToolbar) {
        if (QWidget* toolbar = parts_.makeToolbar(parts_.texts)) {
            toolbar->setParent(column);
            columnLayout->addWidget(toolbar);
        }
    }
    scroll_ = new QScrollArea(column);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fillWith(scroll_->viewport(), OVColor::paper);
    columnLayout->addWidget(scroll_, 1);
    row->addWidget(column, 1);

    static_cast<QVBoxLayout*>(layout())->addWidget(content_);
    showPage();
}

void SettingsView::showPage() {
    // Padded on every side and as wide as the column; the page itself starts at the left edge.
    auto* frame = new QWidget;
    fillWith(frame, OVColor::paper);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(26, 22, 26, 28);
    layout->setSpacing(0);
    pageView_ = parts_.pages.makePage(active_, parts_.texts);
    layout->addWidget(pageView_);
    layout->addStretch(1);
    // The previous page goes with all its state: no page outlives a page switch.
    retire(scroll_->takeWidget());
    scroll_->setWidget(frame);
}

void SettingsView::setActive(OVScreen screen) {
    if (screen == active_) {
        return;
    }
    active_ = screen;
    sidebar_->refresh();
    showPage();
}

void SettingsView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    const InitialScreenInputs inputs{
        .requested = requestedInitialScreen_,
        .keyboardEventTapRequired = !requestedInitialScreen_ && parts_.model.keyboardEventTapRequired(),
        .permissionsNeeded = !requestedInitialScreen_ && parts_.model.permissionsNeeded().get(),
    };
    setActive(chooseInitialScreen(active_, inputs));
}

void SettingsView::languageMayHaveChanged() {
    if (parts_.model.uiLanguageRaw() == builtLanguage_) {
        return;
    }
    build();
    rebuilt_.send();
}

}  // namespace orv
