#include "UI/Statistics/AchievementWidgets.hpp"

#include "Settings/InterfaceBundle.hpp"
#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/KitSurface.hpp"
#include "UI/Statistics/ImpactMetrics.hpp"
#include "UI/Statistics/StatisticsWidgets.hpp"
#include "UI/Statistics/StatisticsLayouts.hpp"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace orv {
namespace {

QWidget* cellContent(const AchievementCellModel& model, const AchievementTextContext& context) {
    const bool unlocked = model.unlock.has_value();
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(10);
    row->addWidget(
        new SymbolTile(
            {.symbol = model.descriptor.icon, .points = 16, .color = unlocked ? OVColor::accent : OVColor::ink5}),
        0, Qt::AlignTop);
    auto* text = new QVBoxLayout;
    text->setSpacing(3);
    text->addWidget(new WrappedText(kitText(context.texts, model.descriptor.titleKey),
                                    kitFont(12.5, KitWeight::semibold), unlocked ? OVColor::ink : OVColor::ink4, 2));
    text->addWidget(new WrappedText(kitText(context.texts, model.descriptor.criterionKey),
                                    kitFont(11, KitWeight::regular), OVColor::ink4));
    text->addWidget(new WrappedText(
        QString::fromStdString(achievementStatusText(model.unlock, context.now, context.texts, context.russianUI)),
        kitFont(10, KitWeight::regular, true), unlocked ? OVColor::accentInk : OVColor::ink5));
    row->addLayout(text, 1);
    return content;
}

QWidget* latestUnlockRow(const AchievementUnlock& unlock, const AchievementTextContext& context) {
    const LatestUnlockLook look = latestUnlockLook(unlock);
    auto* row = new QWidget;
    auto* layout = rowIn(row, 10);
    layout->addWidget(new SymbolTile({.symbol = look.symbol, .points = 16, .color = OVColor::amber}), 0, Qt::AlignTop);
    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    text->addWidget(
        new WrappedText(kitText(context.texts, look.titleKey), kitFont(13, KitWeight::semibold), OVColor::ink, 2));
    text->addWidget(kitLabel(
        QString::fromStdString(relativeUnlockText(unlock.unlockedAt, context.now, context.texts, context.russianUI)),
        kitFont(10.5, KitWeight::regular, true), OVColor::ink4));
    layout->addLayout(text, 1);
    return row;
}

QWidget* emptySummary(const EmptyAchievementSummaryText& empty, const LocalizedBundle& texts) {
    auto* column = new QWidget;
    auto* layout = columnIn(column, 3);
    layout->addWidget(kitLabel(kitText(texts, empty.title), kitFont(13, KitWeight::semibold), OVColor::ink));
    layout->addWidget(new WrappedText(kitText(texts, empty.message), kitFont(11.5, KitWeight::regular), OVColor::ink3));
    return column;
}

}  // namespace

AchievementCell::AchievementCell(const AchievementCellModel& model, const AchievementTextContext& context,
                                 QWidget* parent)
    : QWidget(parent), unlocked_(model.unlock.has_value()) {
    const KitSurface::Look look =
        unlocked_ ? KitSurface::Look{OVColor::accentSoft.opacity(0.7), OVColor::accent.opacity(0.24), 5.0}
                  : KitSurface::Look{OVColor::card, OVColor::lineStrong, 5.0};
    columnIn(this, 0)->addWidget(new KitSurface(cellContent(model, context), look));
}

AchievementsCategorySection::AchievementsCategorySection(const AchievementSectionModel& model,
                                                         const AchievementTextContext& context, QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 6);
    column->setSpacing(8);
    auto* header = new QHBoxLayout;
    header->setSpacing(0);
    header->addWidget(captionLabel(context.texts, achievementCategoryTitle(model.category), 10, 0.6, OVColor::ink4));
    header->addStretch(1);
    header->addWidget(kitLabel(QString::fromStdString(countOfTotalText(model.unlockedCount, model.total)),
                               kitFont(10, KitWeight::semibold, true), OVColor::ink4));
    column->addLayout(header);
    for (const AchievementCellModel& cell : model.cells) {
        column->addWidget(new AchievementCell(cell, context));
    }
}

AchievementsSummaryCard::AchievementsSummaryCard(std::size_t unlockedCount,
                                                 const std::vector<AchievementUnlock>& recentUnlocks,
                                                 const AchievementTextContext& context, QWidget* parent)
    : QWidget(parent) {
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(18);

    auto* left = new QHBoxLayout;
    left->setSpacing(12);
    left->addWidget(
        new SymbolTile(
            {.symbol = "rosette", .points = 17, .color = OVColor::amber, .side = 34, .tile = OVColor::amberSoft}),
        0, Qt::AlignTop);
    auto* figures = new QVBoxLayout;
    figures->setSpacing(3);
    figures->addWidget(captionLabel(context.texts, "Unlocked achievements", 10.5, 0.8, OVColor::ink3));
    figures->addWidget(
        kitLabel(QString::number(unlockedCount), kitFont(38, KitWeight::semibold, true), OVColor::amber));
    figures->addWidget(kitLabel(QString::fromStdString(ImpactMetrics::countPhrase(
                                    context.texts.localizedString("of %d local badges"), kAchievementBadgeTotal)),
                                kitFont(11, KitWeight::regular, true), OVColor::ink4));
    left->addLayout(figures, 1);
    row->addLayout(left, 1);

    auto* divider = new QFrame;
    divider->setFixedWidth(1);
    divider->setAutoFillBackground(true);
    QPalette palette = divider->palette();
    palette.setColor(QPalette::Window, qColor(OVColor::line));
    divider->setPalette(palette);
    row->addWidget(divider);

    auto* right = new QVBoxLayout;
    right->setSpacing(8);
    right->addWidget(captionLabel(context.texts, "Latest unlock", 10.5, 0.8, OVColor::ink3));
    if (const auto empty = emptyAchievementSummary(unlockedCount, recentUnlocks.size())) {
        right->addWidget(emptySummary(*empty, context.texts));
    } else {
        right->addWidget(latestUnlockRow(recentUnlocks.front(), context));
    }
    right->addStretch(1);
    row->addLayout(right, 1);

    columnIn(this, 0)->addWidget(cardStyle(content));
}

}  // namespace orv
