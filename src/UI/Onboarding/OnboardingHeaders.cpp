#include "UI/Onboarding/OnboardingHeaders.hpp"

#include "Support/Unicode.hpp"
#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/OVBadge.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace orv {

constexpr int kIconSide = 52;

OnboardingSuiteHeader::OnboardingSuiteHeader(const LocalizedBundle& texts, QWidget* parent) : QWidget(parent) {
    // The program ships no icon image on this desktop, so the icon's place stays empty.
    auto* icon = new QWidget;
    icon->setFixedSize(kIconSide, kIconSide);

    auto* names = new QWidget;
    auto* nameColumn = new QVBoxLayout(names);
    nameColumn->setContentsMargins(0, 0, 0, 0);
    nameColumn->setSpacing(3);
    nameColumn->addWidget(kitLabel(kitText(texts, "Orvelandis"), kitFont(19, KitWeight::semibold), OVColor::ink));
    nameColumn->addWidget(
        kitLabel(kitText(texts, "Local Mac toolkit"), kitFont(11, KitWeight::medium, true, 0.4), OVColor::ink3));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    row->addWidget(icon, 0, Qt::AlignVCenter);
    row->addWidget(names, 0, Qt::AlignVCenter);
    row->addStretch(1);
    row->addWidget(new OVBadge(texts, {"Local by design", OVBadgeTone::orange, true, false}), 0, Qt::AlignVCenter);
}

QLabel* onboardingStepLabel(const LocalizedBundle& texts, std::string_view key) {
    const std::string shown = unicode::uppercased(kitText(texts, key).toStdString());
    return kitLabel(QString::fromStdString(shown), kitFont(10, KitWeight::semibold, true, 0.9), OVColor::accent);
}

QWidget* onboardingStepHeading(const LocalizedBundle& texts, std::string_view stepKey, std::string_view title,
                               std::string_view subtitle) {
    auto* heading = new QWidget;
    auto* column = new QVBoxLayout(heading);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(7);
    column->addWidget(onboardingStepLabel(texts, stepKey));
    column->addWidget(kitLabel(kitText(texts, title), kitFont(24, KitWeight::semibold), OVColor::ink));
    QLabel* text = kitLabel(kitText(texts, subtitle), kitFont(13, KitWeight::regular), OVColor::ink3);
    text->setWordWrap(true);
    column->addWidget(text);
    return heading;
}

}  // namespace orv
