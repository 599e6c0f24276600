#include "App/Desktop/SimulatedDesktopWindow.hpp"

#include "App/Desktop/TypedKeyEvents.hpp"
#include "App/Simulated/TypedKeyRouting.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace orv {

namespace {

constexpr int kRefreshMilliseconds = 50;

QString localized(const LocalizedBundle& texts, const char* key) {
    return QString::fromStdString(texts.localizedString(key));
}

const char* placeTitle(SimulatedScene::Place place) {
    switch (place) {
        case SimulatedScene::Place::note: return "Notes: a note";
        case SimulatedScene::Place::password: return "Notes: a password field";
        case SimulatedScene::Place::terminal: return "Terminal";
    }
    return "";
}

QString inputSourceText(const LocalizedBundle& texts, SimInputSource source) {
    const char* name = source == SimInputSource::russian     ? "Russian"
                       : source == SimInputSource::ukrainian ? "Ukrainian"
                                                             : "English (US)";
    return localized(texts, "Input source:") + " " + localized(texts, name);
}

// A password shows as dots, as any password field does.
QString displayedText(const SimTextField& field) {
    const QString text = QString::fromStdString(field.text);
    return field.secure ? QString(text.size(), QChar(0x2022)) : text;
}

}  // namespace

SimulatedDesktopWindow::SimulatedDesktopWindow(SimDesktop& desktop, SimulatedScene& scene,
                                               SimPrivacyPermissions& permissions, const LocalizedBundle& texts,
                                               QWidget* parent)
    : QWidget(parent), desktop_(desktop), scene_(scene), permissions_(permissions), texts_(texts) {
    setWindowTitle(localized(texts, "Simulated desktop"));
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(localized(texts,
                                      "Type here: each key goes through the program to the chosen field, "
                                      "as on the real desktop."));
    hint->setWordWrap(true);
    layout->addWidget(hint);

    auto* fields = new QGridLayout();
    for (const SimulatedScene::Place place : SimulatedScene::kPlaces) {
        const auto index = static_cast<std::size_t>(place);
        auto* button = new QRadioButton(localized(texts, placeTitle(place)));
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QRadioButton::clicked, this, [this, place] {
            scene_.focus(place);
            refresh();
        });
        auto* view = new QPlainTextEdit();
        view->setReadOnly(true);
        view->setFocusPolicy(Qt::NoFocus);
        view->setMaximumHeight(place == SimulatedScene::Place::note ? 96 : 40);
        fields->addWidget(button, static_cast<int>(index), 0, Qt::AlignTop);
        fields->addWidget(view, static_cast<int>(index), 1);
        placeButtons_[index] = button;
        fieldViews_[index] = view;
    }
    layout->addLayout(fields);

    inputSource_ = new QLabel();
    layout->addWidget(inputSource_);
    accessibility_ = new QCheckBox(localized(texts, "Accessibility allowed"));
    inputMonitoring_ = new QCheckBox(localized(texts, "Input Monitoring allowed"));
    for (QCheckBox* box : {accessibility_, inputMonitoring_}) {
        box->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(box);
    }
    connect(accessibility_, &QCheckBox::toggled, this,
            [this](bool on) { permissions_.setAccessibility(on ? PrivacyAccess::granted : PrivacyAccess::denied); });
    connect(inputMonitoring_, &QCheckBox::toggled, this,
            [this](bool on) { permissions_.setInputMonitoring(on ? PrivacyAccess::granted : PrivacyAccess::denied); });

    connect(&refreshTimer_, &QTimer::timeout, this, [this] { refresh(); });
    refreshTimer_.start(kRefreshMilliseconds);
    refresh();
}

void SimulatedDesktopWindow::keyPressEvent(QKeyEvent* event) {
    if (const std::optional<ModifierChange> change = modifierChange(*event, true)) {
        routeModifierChange(desktop_, change->keyCode, change->flags);
    } else if (const std::optional<TypedKey> key = typedKey(*event)) {
        routeTypedKey(desktop_, *key);
    } else {
        QWidget::keyPressEvent(event);
        return;
    }
    refresh();
}

void SimulatedDesktopWindow::keyReleaseEvent(QKeyEvent* event) {
    if (const std::optional<ModifierChange> change = modifierChange(*event, false)) {
        routeModifierChange(desktop_, change->keyCode, change->flags);
        refresh();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

bool SimulatedDesktopWindow::focusNextPrevChild(bool) {
    return false;
}

void SimulatedDesktopWindow::refresh() {
    for (const SimulatedScene::Place place : SimulatedScene::kPlaces) {
        const auto index = static_cast<std::size_t>(place);
        placeButtons_[index]->setChecked(scene_.focused() == place);
        const SimTextField* field = scene_.field(place);
        QPlainTextEdit* view = fieldViews_[index];
        const QString text = field ? displayedText(*field) : QString();
        if (view->toPlainText() != text) {
            view->setPlainText(text);
        }
        if (field) {
            // Both count UTF-16 units, so the caret lands where the application has it.
            QTextCursor cursor = view->textCursor();
            cursor.setPosition(
                std::min(static_cast<int>(field->selectedRange().location + field->selectedRange().length),
                         static_cast<int>(text.size())));
            view->setTextCursor(cursor);
        }
    }
    inputSource_->setText(inputSourceText(texts_, desktop_.keyboard.inputSource()));
    const QSignalBlocker accessibilityBlocker(accessibility_);
    const QSignalBlocker inputMonitoringBlocker(inputMonitoring_);
    accessibility_->setChecked(permissions_.accessibility() == PrivacyAccess::granted);
    inputMonitoring_->setChecked(permissions_.inputMonitoring() == PrivacyAccess::granted);
}

}  // namespace orv
