#include "UI/Screens/HotkeyEditor.hpp"

#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/OVKbd.hpp"
#include "UI/Kit/SymbolIcon.hpp"
#include "UI/Screens/KeyRecorder.hpp"
#include "UI/Screens/SymbolLabel.hpp"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <functional>
#include <utility>

namespace orv {
namespace {

constexpr int kButtonHeight = 30;
constexpr int kContentMinWidth = 104;
constexpr double kIconPoints = 11.0;

struct ButtonLook {
    KitColor fill;
    KitColor border;
};

// A plain clickable surface; what it shows is up to its children and its look.
class PlainButton : public QWidget {
public:
    PlainButton(std::function<ButtonLook()> look, std::function<void()> action, QWidget* parent = nullptr)
        : QWidget(parent), look_(std::move(look)), action_(std::move(action)) {
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(kButtonHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ButtonLook look = look_();
        paintSurface(painter, QRectF(rect()), 6, look.fill, look.border);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            action_();
        }
    }

private:
    std::function<ButtonLook()> look_;
    std::function<void()> action_;
};

}  // namespace

HotkeyEditor::HotkeyEditor(const LocalizedBundle& texts, Binding<Hotkey> hotkey, Hotkey defaultHotkey, QWidget* parent)
    : QWidget(parent), texts_(texts), hotkey_(std::move(hotkey)), defaultHotkey_(defaultHotkey) {
    setFocusPolicy(Qt::ClickFocus);
    recordButton_ = new PlainButton(
        [this] {
            if (isRecording_) {
                return ButtonLook{OVColor::accentTint, OVColor::accentInk.opacity(0.35)};
            }
            if (hasRegistrationIssue_) {
                return ButtonLook{OVColor::redSoft.opacity(0.28), OVColor::red.opacity(0.3)};
            }
            return ButtonLook{OVColor::card, OVColor::lineStrong};
        },
        [this] { setRecording(true); });
    recordButton_->setToolTip(kitText(texts_, "Click, then press a shortcut. Esc cancels."));
    auto* inside = new QHBoxLayout(recordButton_);
    inside->setContentsMargins(9, 0, 9, 0);
    inside->setSpacing(8);
    auto* content = new QWidget;
    content->setMinimumWidth(kContentMinWidth);
    recordContent_ = new QHBoxLayout(content);
    recordContent_->setContentsMargins(0, 0, 0, 0);
    inside->addWidget(content, 1);
    pencil_ = new QLabel;
    inside->addWidget(pencil_);

    resetButton_ = new PlainButton(
        [] {
            return ButtonLook{OVColor::card, OVColor::lineStrong};
        },
        [this] { hotkey_.set(defaultHotkey_); });
    resetButton_->setFixedWidth(kButtonHeight);
    resetButton_->setToolTip(kitText(texts_, "Reset to the default shortcut"));
    auto* resetIcon = new QHBoxLayout(resetButton_);
    resetIcon->setContentsMargins(0, 0, 0, 0);
    resetIcon->addWidget(new QLabel, 0, Qt::AlignCenter);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(recordButton_);
    layout->addWidget(resetButton_);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    showState();
}

void HotkeyEditor::showChord(const std::vector<std::string>& keys, bool hasRegistrationIssue) {
    keys_ = keys;
    hasRegistrationIssue_ = hasRegistrationIssue;
    showState();
}

bool HotkeyEditor::event(QEvent* event) {
    if (isRecording_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(static_cast<QKeyEvent*>(event));
            return true;
        }
    }
    return QWidget::event(event);
}

void HotkeyEditor::keyPressEvent(QKeyEvent* event) {
    if (!isRecording_) {
        QWidget::keyPressEvent(event);
        return;
    }
    const RecordedKey recorded = recordedKey(*event);
    switch (recorded.kind) {
        case RecordedKey::Kind::cancel: setRecording(false); break;
        case RecordedKey::Kind::rejected: QApplication::beep(); break;
        case RecordedKey::Kind::captured:
            // The binding first, then the end of recording.
            hotkey_.set(recorded.hotkey);
            setRecording(false);
            break;
    }
    event->accept();
}

void HotkeyEditor::setRecording(bool recording) {
    isRecording_ = recording;
    if (recording) {
        setFocus(Qt::MouseFocusReason);
    } else if (hasFocus()) {
        clearFocus();
    }
    showState();
}

void HotkeyEditor::showState() {
    delete caps_;
    if (isRecording_) {
        caps_ = kitLabel(kitText(texts_, "Press shortcut"), kitFont(11, KitWeight::semibold, true), OVColor::accentInk);
    } else {
        caps_ = new OVCombo(texts_, keys_);
    }
    recordContent_->addWidget(caps_, 0, Qt::AlignLeft | Qt::AlignVCenter);
    pencil_->setPixmap(isRecording_ ? symbolPixmap(*pencil_, "record.circle", kIconPoints, OVColor::accentInk)
                                    : symbolPixmap(*pencil_, "pencil", kIconPoints, OVColor::ink3));
    const bool isDefault = hotkey_.get() == defaultHotkey_;
    resetButton_->setEnabled(!isDefault);
    auto* resetIcon = resetButton_->findChild<QLabel*>();
    resetIcon->setPixmap(
        symbolPixmap(*resetIcon, "arrow.counterclockwise", kIconPoints, isDefault ? OVColor::ink4 : OVColor::ink3));
    recordButton_->update();
}

}  // namespace orv
