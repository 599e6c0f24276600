#include "UI/Statistics/ImpactPage.hpp"

#include "Settings/SettingsStore.hpp"
#include "Support/Unicode.hpp"
#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/KitSurface.hpp"
#include "UI/Kit/OVBadge.hpp"
#include "UI/Kit/OVButton.hpp"
#include "UI/Kit/OVHeaders.hpp"
#include "UI/Screens/ConfirmationDialog.hpp"
#include "UI/SettingsWindow/EmptyCard.hpp"
#include "UI/SettingsWindow/SettingsPageRegistry.hpp"
#include "UI/Statistics/AppLayoutSuggestionChip.hpp"
#include "UI/Statistics/ImpactMetrics.hpp"
#include "UI/Statistics/ImpactTexts.hpp"
#include "UI/Statistics/StatisticsLayouts.hpp"
#include "UI/Statistics/TimeSavedHero.hpp"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {
namespace {

constexpr std::size_t kTableRows = 10;
constexpr int kCellPadding = 14;

struct Column {
    const char* title;
    int width;  // 0: shares what the fixed columns leave
    Qt::Alignment alignment;
};

constexpr Column kColumns[] = {
    {"Type", 110, Qt::AlignLeft},  {"Before", 0, Qt::AlignLeft}, {"", 24, Qt::AlignHCenter},
    {"After", 0, Qt::AlignLeft},   {"Lang", 90, Qt::AlignLeft},  {"Time", 110, Qt::AlignRight},
};

// One line of text cut with an ellipsis where the column ends, struck through when it is the typed text.
class TableText : public QWidget {
public:
    TableText(QString text, const KitColor& colour, bool struck)
        : text_(std::move(text)), colour_(colour), struck_(struck) {
        setFont(kitFont(11.5, KitWeight::regular, true));
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        setFixedHeight(static_cast<int>(std::ceil(QFontMetricsF(font()).height())));
        setToolTip(text_);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFontMetricsF metrics(font());
        const QString shown = metrics.elidedText(text_, Qt::ElideRight, width());
        painter.setPen(qColor(colour_));
        painter.drawText(QRectF(rect()), Qt::AlignLeft | Qt::AlignVCenter, shown);
        if (struck_) {
            const double middle = height() / 2.0;
            painter.setPen(QPen(qColor(OVColor::red.opacity(0.4)), 1.0));
            painter.drawLine(QPointF(0, middle), QPointF(metrics.horizontalAdvance(shown), middle));
        }
    }

private:
    QString text_;
    KitColor colour_;
    bool struck_;
};

class KindDot : public QWidget {
public:
    explicit KindDot(const KitColor& colour) : colour_(colour) { setFixedSize(6, 6); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(qColor(colour_));
        painter.drawEllipse(QRectF(0, 0, 6, 6));
    }

private:
    KitColor colour_;
};

// The header row's faint wash.
class TableHeader : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 0, 0, 3));
    }
};

void addCell(QHBoxLayout* row, const Column& column, QWidget* cell) {
    if (column.width > 0) {
        auto* holder = new QWidget;
        holder->setFixedWidth(column.width);
        auto* layout = new QHBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(cell, 0, column.alignment | Qt::AlignVCenter);
        row->addWidget(holder);
    } else {
        row->addWidget(cell, 1);
    }
}

QWidget* headerRow(const LocalizedBundle& texts) {
    auto* header = new TableHeader;
    header->setFixedHeight(28);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(kCellPadding, 0, kCellPadding, 0);
    row->setSpacing(0);
    for (const Column& column : kColumns) {
        const QString title = *column.title == '\0'
                                  ? QString()
                                  : QString::fromStdString(unicode::uppercased(texts.localizedString(column.title)));
        QLabel* label = kitLabel(title, kitFont(10, KitWeight::semibold, true, 0.7), OVColor::ink4);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        addCell(row, column, label);
    }
    return header;
}

QWidget* kindCell(const LocalizedBundle& texts, CorrectionKind kind) {
    const bool automatic = kind == CorrectionKind::automatic;
    auto* cell = new QWidget;
    auto* layout = rowIn(cell, 5);
    layout->addWidget(new KindDot(automatic ? OVColor::accent : OVColor::ink4));
    layout->addWidget(kitLabel(kitText(texts, automatic ? "Auto short" : "Manual short"),
                               kitFont(10, KitWeight::semibold, true, 0.4),
                               automatic ? OVColor::accentInk : OVColor::ink3));
    return cell;
}

QWidget* correctionRow(const LocalizedBundle& texts, const StatisticsLocale& locale, const CorrectionExample& example,
                       double now) {
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(kCellPadding, 8, kCellPadding, 8);
    row->setSpacing(0);
    addCell(row, kColumns[0], kindCell(texts, example.kind));
    addCell(row, kColumns[1], new TableText(QString::fromStdString(example.original), OVColor::ink3, true));
    addCell(row, kColumns[2], kitLabel("→", kitFont(11.5, KitWeight::regular, true), OVColor::accent));
    addCell(row, kColumns[3], new TableText(QString::fromStdString(example.replacement), OVColor::ink, false));
    addCell(row, kColumns[4],
            new OVBadge(texts, {.text = ImpactTexts::layoutChange(example), .monospaced = true}));
    addCell(row, kColumns[5],
            kitLabel(QString::fromStdString(ImpactMetrics::relativeTimeText(now - example.timestamp, locale)),
                     kitFont(11, KitWeight::regular, true), OVColor::ink4));
    return line;
}

void replaceIn(QVBoxLayout* holder, QWidget*& current, QWidget* replacement) {
    if (current != nullptr) {
        holder->removeWidget(current);
        // Out of sight at once; deleted later, since it may hold the button whose click is being handled.
        current->hide();
        current->deleteLater();
    }
    current = replacement;
    if (current != nullptr) {
        holder->addWidget(current);
    }
}

}  // namespace

ImpactScreenView::ImpactScreenView(const LocalizedBundle& texts, ImpactPageServices services, QWidget* parent)
    : QWidget(parent),
      texts_(texts),
      services_(std::move(services)),
      locale_{texts, services_.interfaceLocale(), QLocale().decimalPoint().toStdString(),
              QLocale().groupSeparator().toStdString()} {
    const CorrectionImpactSnapshot& snapshot = services_.snapshot.get();
    auto* page = columnIn(this, 0);

    auto* badges = new QWidget;
    auto* badgeRow = rowIn(badges, 6);
    badgeRow->addWidget(new OVBadge(texts_, {.text = "Local only", .tone = OVBadgeTone::green, .dot = true}));
    badgeRow->addWidget(new OVBadge(texts_, {.text = ImpactMetrics::monthTitle(today(), locale_), .monospaced = true}));
    page->addWidget(new OVPageHeader(texts_, "Impact", std::nullopt, badges));

    hero_ = new TimeSavedHero(locale_, snapshot, today());
    page->addWidget(hero_);
    page->addSpacing(14);
    chipHolder_ = new QVBoxLayout;
    chipHolder_->setContentsMargins(0, 0, 0, 0);
    chipHolder_->setSpacing(0);
    page->addLayout(chipHolder_);
    sectionHolder_ = new QVBoxLayout;
    sectionHolder_->setContentsMargins(0, 0, 0, 0);
    page->addLayout(sectionHolder_);
    recentHolder_ = new QVBoxLayout;
    recentHolder_->setContentsMargins(0, 0, 0, 0);
    page->addLayout(recentHolder_);

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(0, 18, 0, 0);
    footer_ = kitLabel(QString(), kitFont(11, KitWeight::regular, true), OVColor::ink4);
    footer_->setWordWrap(true);
    footer->addWidget(footer_, 1);
    footer->addWidget(new OVButton(texts_, {.title = "Clear impact stats",
                                            .icon = "trash",
                                            .style = OVButtonStyle::danger,
                                            .small = true,
                                            .action = [this] { askToClear(); }}));
    page->addLayout(footer);
    page->addStretch(1);

    subscriptions_.push_back(services_.snapshot.subscribe([this](const CorrectionImpactSnapshot& next) {
        hero_->setSnapshot(next, today());
        showSnapshot(next);
    }));
    // Correction turned on or off and a shortcut changed re-register the hotkeys, which publishes their failures.
    subscriptions_.push_back(services_.hotkeyRegistrationErrors.subscribe(
        [this](const std::map<HotkeyAction, std::int32_t>&) { showWaysToFixAWord(); }));
    // The tap key is read where it is used; a settings change is told before it is stored.
    subscriptions_.push_back(
        services_.settings.subscribe([this] { QTimer::singleShot(0, this, [this] { showWaysToFixAWord(); }); }));
    showSnapshot(snapshot);
}

CalendarDay ImpactScreenView::today() const {
    const std::optional<CalendarComponents> now = services_.calendar.components(services_.clock.now());
    return now ? now->calendarDay() : CalendarDay{};
}

void ImpactScreenView::showSnapshot(const CorrectionImpactSnapshot& snapshot) {
    const double now = services_.clock.now().timeIntervalSince1970();
    QWidget* chip = nullptr;
    if (snapshot.appLayoutSuggestion) {
        const AppLayoutSuggestion suggestion = *snapshot.appLayoutSuggestion;
        chip = new QWidget;
        auto* spaced = new QVBoxLayout(chip);
        spaced->setContentsMargins(0, 0, 0, 14);
        chip_ = new AppLayoutSuggestionChip(
            texts_, suggestion,
            {.apply = [this, suggestion] { services_.applySuggestion(suggestion); },
             .snooze = [this, suggestion] { services_.snoozeSuggestion(suggestion); },
             .dismiss = [this, suggestion] { services_.dismissSuggestion(suggestion); }});
        spaced->addWidget(chip_);
    } else {
        chip_ = nullptr;
    }
    replaceIn(chipHolder_, chipSlot_, chip);

    replaceIn(sectionHolder_, sectionHeader_,
              new OVContentSectionHeader(texts_, "Recent corrections", ImpactTexts::recentCaption(snapshot, locale_)));
    replaceIn(recentHolder_, recent_, recentCorrections(snapshot, now));
    footer_->setText(QString::fromStdString(ImpactTexts::footerText(snapshot, now, locale_)));
}

void ImpactScreenView::showWaysToFixAWord() {
    const CorrectionImpactSnapshot& snapshot = services_.snapshot.get();
    if (snapshot.recentExamples.empty()) {
        replaceIn(recentHolder_, recent_, recentCorrections(snapshot, services_.clock.now().timeIntervalSince1970()));
    }
}

QWidget* ImpactScreenView::recentCorrections(const CorrectionImpactSnapshot& snapshot, double now) {
    if (snapshot.recentExamples.empty()) {
        shownCorrections_ = 0;
        const ImpactTexts::WaysToFixAWord ways =
            ImpactTexts::waysToFixAWord(services_.settings, services_.hotkeyRegistrationErrors.get());
        // The message comes translated; the card finds no entry for it and shows it as it is.
        return cardStyle(
            new EmptyCard("bolt", "No corrections yet", ImpactTexts::emptyStateMessage(ways, texts_), texts_));
    }
    auto* table = new QWidget;
    auto* column = columnIn(table, 0);
    QWidget* header = headerRow(texts_);
    column->addWidget(header);
    auto* underHeader = new OVHairline(OVColor::line);
    column->addWidget(underHeader);
    const std::size_t rows = std::min(snapshot.recentExamples.size(), kTableRows);
    for (std::size_t i = 0; i < rows; ++i) {
        if (i > 0) {
            column->addWidget(new OVHairline(OVColor::line));
        }
        column->addWidget(correctionRow(texts_, locale_, snapshot.recentExamples[i], now));
    }
    shownCorrections_ = static_cast<int>(rows);
    return cardStyle(table);
}

void ImpactScreenView::askToClear() {
    askToConfirm(this, texts_, "Clear impact stats?",
                 "All statistics are deleted: time saved, corrections, typing speed and achievements. You can't "
                 "undo this.",
                 "Clear", [this] { services_.clearStatistics(); });
}

void registerImpactPage(SettingsPageRegistry& pages, ImpactPageServices services) {
    pages.registerPage(OVScreen::impact, [services](const LocalizedBundle& texts) -> QWidget* {
        return new ImpactScreenView(texts, services);
    });
}

}  // namespace orv
