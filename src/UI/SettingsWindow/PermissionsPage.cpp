#include "UI/SettingsWindow/PermissionsPage.hpp"

#include "Permissions/PermissionsHelper.hpp"
#include "Platform/ApplicationProcess.hpp"
#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/KitSurface.hpp"
#include "UI/Kit/OVBadge.hpp"
#include "UI/Kit/OVButton.hpp"
#include "UI/Kit/OVHeaders.hpp"
#include "UI/Kit/OVNotes.hpp"
#include "UI/Kit/SymbolIcon.hpp"
#include "UI/SettingsWindow/FoldOutSection.hpp"
#include "UI/SettingsWindow/SettingsWindowModel.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace orv {
namespace {

constexpr int kTile = 32;
constexpr double kTileSymbol = 14.0;
constexpr double kTileRadius = 6.0;
// The desktop's warning orange, which the troubleshooting note is tinted with.
constexpr KitColor kSystemOrange{0xFF, 0x95, 0x00};

QVBoxLayout* column(QWidget* owner, int spacing, const QMargins& margins = {}) {
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(margins);
    layout->setSpacing(spacing);
    return layout;
}

QLabel* wrappingLabel(const QString& text, const QFont& font, const KitColor& color) {
    QLabel* label = kitLabel(text, font, color);
    label->setWordWrap(true);
    return label;
}

// The row's symbol on a small sunken tile.
class SymbolTile : public QWidget {
public:
    explicit SymbolTile(std::string_view symbol, QWidget* parent = nullptr) : QWidget(parent), symbol_(symbol) {
        setFixedSize(kTile, kTile);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintSurface(painter, QRectF(rect()), kTileRadius, OVColor::paperSunken, OVColor::lineStrong);
        const double offset = (kTile - kTileSymbol) / 2.0;
        painter.drawImage(QRectF(offset, offset, kTileSymbol, kTileSymbol),
                          symbolImage(symbol_, kTileSymbol, qColor(OVColor::ink2), devicePixelRatioF()));
    }

private:
    std::string_view symbol_;
};

QWidget* privacyDetails(const LocalizedBundle& texts) {
    static constexpr std::array<std::pair<const char*, const char*>, 4> items = {{
        {"Local only", "Correction, learning, and stats run on this Mac. No typing telemetry, no cloud sync, no "
                       "analytics."},
        {"No raw typing history", "The short typing buffer is never written to disk and clears on app, focus, or "
                                  "secure-input changes."},
        {"Secure Input is respected", "When any app uses Secure Input (password fields, sudo, auth dialogs), "
                                      "Orvelandis pauses everywhere until it's released."},
        {"Recent examples are filtered", "Emails, URLs, anything resembling a password, and strings longer than 80 "
                                         "chars are skipped before being saved as an example."},
    }};
    auto* details = new QWidget;
    QVBoxLayout* layout = column(details, 8);
    for (const auto& [title, body] : items) {
        layout->addWidget(new OVCheckItem(texts, title, body));
    }
    return details;
}

// A row's symbol tile, then its name over its explanation, laid out on `owner`; what follows them goes into the
// returned layout.
QHBoxLayout* tiledTexts(QWidget* owner, std::string_view symbol, std::string_view name, std::string_view explanation,
                        const LocalizedBundle& texts) {
    auto* description = new QWidget;
    QVBoxLayout* textColumn = column(description, 2);
    textColumn->addWidget(kitLabel(kitText(texts, name), kitFont(12.5, KitWeight::semibold), OVColor::ink));
    textColumn->addWidget(wrappingLabel(kitText(texts, explanation), kitFont(11.5, KitWeight::regular), OVColor::ink3));

    auto* row = new QHBoxLayout(owner);
    row->setContentsMargins(16, 14, 16, 14);
    row->setSpacing(14);
    row->addWidget(new SymbolTile(symbol), 0, Qt::AlignVCenter);
    row->addWidget(description, 1, Qt::AlignVCenter);
    return row;
}

// A row that only tells something, laid out as a permission row is.
QWidget* noteRow(const PermissionsNoteContent& content, const LocalizedBundle& texts) {
    auto* note = new QWidget;
    tiledTexts(note, content.symbol, content.name, content.explanation, texts);
    return note;
}

// Push buttons read a single ampersand as a mnemonic marker; the titles mean the character.
QPushButton* pushButton(const LocalizedBundle& texts, std::string_view title) {
    return new QPushButton(kitText(texts, title).replace(QLatin1Char('&'), QStringLiteral("&&")));
}

QString versionFooter(const PermissionsPageServices& services, const LocalizedBundle& texts) {
    const std::string version = bundleVersionText(services.shortVersion, services.buildNumber);
    const std::string format = kitText(texts, "%@ · %@").toStdString();
    return QString::fromStdString(
        formatText(format, {kitText(texts, "macOS 13.0+ · local-only").toStdString(), version}));
}

}  // namespace

PermissionRow::PermissionRow(const PermissionRowContent& content, PermissionsPageServices& services,
                             const LocalizedBundle& texts, bool withAction, QWidget* parent)
    : QWidget(parent),
      content_(content),
      services_(services),
      texts_(texts),
      badge_(new OVBadge(texts, {"", OVBadgeTone::neutral, true})),
      withAction_(withAction) {
    QHBoxLayout* row = tiledTexts(this, content_.symbol, content_.name, content_.explanation, texts);
    row->addSpacing(12);
    row->addWidget(badge_, 0, Qt::AlignVCenter);
}

void PermissionRow::showStatus(PermissionStatus status) {
    if (shown_ == status) {
        return;
    }
    shown_ = status;
    const PermissionStatusLook look = permissionStatusLook(status);
    badge_->setContent({std::string(look.badgeText), look.badgeTone, true});
    if (!withAction_) {
        return;
    }
    // The button does the same in every state: a granted permission's request shows nothing, and its pane
    // still opens.
    auto* button =
        new OVButton(texts_, {std::string(look.buttonTitle), std::nullopt, look.buttonStyle, true, false, [this] {
                                  if (content_.permission == Permission::accessibility) {
                                      PermissionsHelper::requestAccessibility(services_.privacy);
                                  } else {
                                      PermissionsHelper::requestInputMonitoring(services_.privacy);
                                  }
                                  PermissionsHelper::openSettings(services_.workspace, content_.permission);
                              }});
    auto* row = static_cast<QHBoxLayout*>(layout());
    if (button_ != nullptr) {
        row->replaceWidget(button_, button);
        button_->deleteLater();
    } else {
        row->addWidget(button, 0, Qt::AlignVCenter);
    }
    button_ = button;
}

PermissionsTroubleshootingNote::PermissionsTroubleshootingNote(PermissionsPageServices& services,
                                                               const LocalizedBundle& texts, QWidget* parent)
    : QWidget(parent) {
    QVBoxLayout* layout = column(this, 10, QMargins(14, 14, 14, 14));

    auto* heading = new QWidget;
    auto* headingRow = new QHBoxLayout(heading);
    headingRow->setContentsMargins(0, 0, 0, 0);
    headingRow->setSpacing(6);
    auto* warning = new QLabel;
    warning->setPixmap(QPixmap::fromImage(
        symbolImage("exclamationmark.triangle.fill", 12, qColor(kSystemOrange), devicePixelRatioF())));
    headingRow->addWidget(warning);
    headingRow->addWidget(wrappingLabel(kitText(texts, "Toggled on in System Settings but still shows Denied?"),
                                        kitFont(11, KitWeight::semibold), kSystemOrange),
                          1);
    layout->addWidget(heading);

    static constexpr std::array<const char*, 4> steps = {
        "Open the Privacy pane (use the buttons above).",
        "Find the existing Orvelandis entry, select it, click the ‘−’ button to remove it.",
        "Click ‘+’, navigate to the bundle path below, and add Orvelandis again.",
        "Hit ‘Quit & Relaunch Orvelandis’ here.",
    };
    auto* stepList = new QWidget;
    QVBoxLayout* stepColumn = column(stepList, 6);
    for (std::size_t index = 0; index < steps.size(); ++index) {
        auto* step = new QWidget;
        auto* stepRow = new QHBoxLayout(step);
        stepRow->setContentsMargins(0, 0, 0, 0);
        stepRow->setSpacing(6);
        const QString number = kitText(texts, "%lld.").replace(QStringLiteral("%lld"), QString::number(index + 1));
        stepRow->addWidget(kitLabel(number, kitFont(12, KitWeight::semibold), OVColor::ink), 0, Qt::AlignTop);
        stepRow->addWidget(wrappingLabel(kitText(texts, steps[index]), kitFont(12, KitWeight::regular), OVColor::ink),
                           1, Qt::AlignTop);
        stepColumn->addWidget(step);
    }
    layout->addWidget(stepList);

    layout->addWidget(wrappingLabel(
        kitText(texts,
                "Why: older ad-hoc debug builds or moved app bundles can leave a stale macOS privacy entry whose "
                "trust no longer matches this exact Orvelandis build. Removing and re-adding refreshes it. Input "
                "Monitoring also needs a relaunch to take effect."),
        kitFont(10, KitWeight::regular), OVColor::ink3));

    auto* buttons = new QWidget;
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 4, 0, 0);
    auto* reset = pushButton(texts, "Reset stale permission entry");
    QObject::connect(reset, &QPushButton::clicked, this,
                     [&services] { PermissionsHelper::resetAllAndRelaunch(services.launcher, services.application); });
    relaunch_ = pushButton(texts, "Quit & Relaunch Orvelandis");
    relaunch_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    QObject::connect(relaunch_, &QPushButton::clicked, this,
                     [&services] { PermissionsHelper::relaunch(services.launcher, services.application); });
    auto* reveal = pushButton(texts, "Reveal bundle in Finder");
    QObject::connect(reveal, &QPushButton::clicked, this, [&services] {
        PermissionsHelper::revealBundleInFinder(services.workspace, services.application);
    });
    buttonRow->addWidget(reset);
    buttonRow->addWidget(relaunch_);
    buttonRow->addWidget(reveal);
    buttonRow->addStretch(1);
    layout->addWidget(buttons);

    QLabel* path = kitLabel(QString::fromStdString(services.application.bundlePath().string()),
                            kitFont(10, KitWeight::regular, true), OVColor::ink3);
    path->setTextInteractionFlags(Qt::TextSelectableByMouse);
    path->setContentsMargins(0, 6, 0, 0);
    layout->addWidget(path);
}

void PermissionsTroubleshootingNote::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath shape = continuousRoundedRect(area, 8.0);
    painter.fillPath(shape, qColor(kSystemOrange.opacity(0.1)));
    painter.setPen(QPen(qColor(kSystemOrange.opacity(0.3)), 1.0));
    painter.drawPath(shape);
}

PermissionsScreenView::PermissionsScreenView(SettingsWindowModel& model, PermissionsPageServices services,
                                             const LocalizedBundle& texts, QWidget* parent)
    : QWidget(parent), model_(model), services_(std::move(services)), texts_(texts) {
    QVBoxLayout* page = column(this, 0);
    summary_ = new OVBadge(texts, {"", OVBadgeTone::green, true});
    page->addWidget(new OVPageHeader(texts, "Permissions", std::nullopt, summary_));

    auto* card = new QWidget;
    QVBoxLayout* cardColumn = column(card, 0);
    for (const PermissionRowContent& content : permissionRows(texts.vocabulary())) {
        if (!rows_.empty()) {
            cardColumn->addWidget(new OVHairline(OVColor::line));
        }
        rows_.push_back(new PermissionRow(content, services_, texts, offersPermissionActions(texts.vocabulary())));
        cardColumn->addWidget(rows_.back());
    }
    for (const PermissionsNoteContent& content :
         permissionsNotes(texts.vocabulary(), model_.passwordFieldRecognition().get())) {
        if (cardColumn->count() > 0) {
            cardColumn->addWidget(new OVHairline(OVColor::line));
        }
        QWidget* note = noteRow(content, texts);
        cardColumn->addWidget(note);
        // On the X session the last note is the one on password fields.
        if (texts.vocabulary() == DesktopVocabulary::x11) {
            passwordFieldsNote_ = note;
        }
    }
    shownRecognition_ = model_.passwordFieldRecognition().get();
    page->addWidget(cardStyle(card));
    page->addSpacing(18);

    page->addWidget(
        new FoldOutSection(texts, "Privacy details",
                           {[this] { return privacyExpanded_; }, [this](const bool& open) { privacyExpanded_ = open; }},
                           privacyDetails(texts), 10));

    // Help with a stale privacy entry exists only where there are privacy entries.
    if (offersPermissionActions(texts.vocabulary())) {
        troubleshooting_ = new FoldOutSection(
            texts, "Still not working?",
            {[this] { return troubleshootingExpanded_; },
             [this](const bool& open) { troubleshootingExpanded_ = open; }},
            new PermissionsTroubleshootingNote(services_, texts), 10);
        troubleshootingArea_ = new QWidget;
        column(troubleshootingArea_, 0, QMargins(0, 12, 0, 0))->addWidget(troubleshooting_);
        page->addWidget(troubleshootingArea_);
    }

    QLabel* footer = kitLabel(versionFooter(services_, texts), kitFont(11, KitWeight::regular, true), OVColor::ink4);
    footer->setAlignment(Qt::AlignHCenter);
    footer->setContentsMargins(0, 18, 0, 0);
    page->addWidget(footer);
    page->addStretch(1);

    const auto redraw = [this](const auto&) { refresh(); };
    subscriptions_.push_back(model_.accessibilityStatus().subscribe(redraw));
    subscriptions_.push_back(model_.inputMonitoringStatus().subscribe(redraw));
    subscriptions_.push_back(model_.permissionsNeeded().subscribe(redraw));
    subscriptions_.push_back(model_.passwordFieldRecognition().subscribe(redraw));
    refresh();
}

void PermissionsScreenView::showPasswordFieldsNote(PasswordFieldRecognition recognition) {
    if (passwordFieldsNote_ == nullptr || shownRecognition_ == recognition) {
        return;
    }
    shownRecognition_ = recognition;
    QWidget* note = noteRow(permissionsNotes(texts_.vocabulary(), recognition).back(), texts_);
    passwordFieldsNote_->parentWidget()->layout()->replaceWidget(passwordFieldsNote_, note);
    passwordFieldsNote_->deleteLater();
    passwordFieldsNote_ = note;
}

void PermissionsScreenView::refresh() {
    const PermissionStatus accessibility = model_.accessibilityStatus().get();
    const PermissionStatus inputMonitoring = model_.inputMonitoringStatus().get();
    const PasswordFieldRecognition recognition = model_.passwordFieldRecognition().get();
    const PermissionsSummaryLook summary = permissionsSummaryLook(accessibility, inputMonitoring, recognition);
    summary_->setContent({std::string(summary.text), summary.tone, true});
    showPasswordFieldsNote(recognition);
    for (PermissionRow* row : rows_) {
        row->showStatus(row->permission() == Permission::accessibility ? accessibility : inputMonitoring);
    }
    // The section's open flag belongs to the page, so it comes back as it was left.
    if (troubleshootingArea_ != nullptr) {
        troubleshootingArea_->setVisible(model_.permissionsNeeded().get());
    }
}

}  // namespace orv
