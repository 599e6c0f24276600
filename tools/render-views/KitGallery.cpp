#include "KitGallery.hpp"

#include "Settings/Hotkey.hpp"
#include "Settings/LayoutSwitchTrigger.hpp"
#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/KitSurface.hpp"
#include "UI/Kit/OVBadge.hpp"
#include "UI/Kit/OVButton.hpp"
#include "UI/Kit/OVHeaders.hpp"
#include "UI/Kit/OVKbd.hpp"
#include "UI/Kit/OVNotes.hpp"
#include "UI/Kit/OVRows.hpp"
#include "UI/Kit/OVSegmented.hpp"
#include "UI/Kit/OVSelect.hpp"
#include "UI/Kit/OVSlider.hpp"
#include "UI/Kit/OVToggle.hpp"
#include "UI/Screens/HotkeysPageRules.hpp"
#include "UI/SettingsWindow/EmptyCard.hpp"
#include "UI/SettingsWindow/OVSidebar.hpp"
#include "UI/SettingsWindow/SettingsNavigation.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace orv {
namespace {

// The samples only draw, so their bindings hold fixed values and ignore writes.
template <class T>
Binding<T> fixed(T value) {
    return {[value] { return value; }, [](const T&) {}};
}

QWidget* inRow(const std::vector<QWidget*>& widgets) {
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    for (QWidget* widget : widgets) {
        layout->addWidget(widget);
    }
    layout->addStretch(1);
    return box;
}

QWidget* badges(const LocalizedBundle& texts) {
    std::vector<QWidget*> all;
    for (const auto& [text, tone] :
         std::vector<std::pair<std::string, OVBadgeTone>>{{"Off", OVBadgeTone::neutral},
                                                          {"Normal", OVBadgeTone::green},
                                                          {"Conservative", OVBadgeTone::amber},
                                                          {"Aggressive", OVBadgeTone::red},
                                                          {"Left Shift", OVBadgeTone::orange},
                                                          {"System default", OVBadgeTone::blue}}) {
        all.push_back(new OVBadge(texts, {.text = text, .tone = tone, .dot = true}));
    }
    return inRow(all);
}

QWidget* buttons(const LocalizedBundle& texts) {
    std::vector<QWidget*> all;
    for (const OVButtonStyle style : {OVButtonStyle::standard, OVButtonStyle::primary, OVButtonStyle::accent,
                                      OVButtonStyle::danger, OVButtonStyle::ghost}) {
        all.push_back(new OVButton(texts, {.title = "Normal", .icon = "keyboard", .style = style}));
    }
    all.push_back(new OVButton(texts, {.title = "Off", .small = true, .disabled = true}));
    return inRow(all);
}

QWidget* controls(const LocalizedBundle& texts) {
    const std::vector<OVOption<int>> modes{{0, "Off"}, {1, "Conservative"}, {2, "Normal"}, {3, "Aggressive"}};
    return inRow({new OVToggle(fixed(true)), new OVToggle(fixed(false)), new OVSegmented<int>(texts, fixed(2), modes),
                  new OVSelect<int>(texts, fixed(1), modes)});
}

QWidget* sliders(const LocalizedBundle& texts) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    layout->addWidget(new OVSlider(texts, fixed(60.0), SliderGeometry{0, 100, 5, 220, 14}, "%"));
    layout->addWidget(new OVProgressBar(0.35, OVBadgeTone::green));
    layout->addWidget(new OVProgressBar(0.8, OVBadgeTone::red));
    return box;
}

QWidget* rows(const LocalizedBundle& texts) {
    return new OVRows(
        {new OVSettingsRow(texts, "Normal", std::string("Conservative"), {new OVToggle(fixed(true))}),
         new OVSettingsRow(texts, "Left Shift", std::nullopt,
                           {new OVKbd(HotkeysScreenContent::keyLabel(LayoutSwitchTrigger::leftShift, texts))}),
         new OVSettingsRow(texts, "System default", std::nullopt,
                           {new OVCombo(texts, HotkeysScreenContent::keys(Hotkey{Hotkey::kVKey, Hotkey::kCommand},
                                                                          texts.vocabulary()))})});
}

QWidget* notes(const LocalizedBundle& texts) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const auto noteText = [&texts](std::string_view english) {
        return kitLabel(kitText(texts, english), kitFont(11.5, KitWeight::regular), OVColor::ink3);
    };
    layout->addWidget(new OVPrivacyNote("lock.fill", true, noteText("Normal")));
    layout->addWidget(new OVPrivacyNote("globe", false, noteText("Off")));
    layout->addWidget(new OVCheckItem(texts, "Normal", "Conservative"));
    return box;
}

QWidget* headers(const LocalizedBundle& texts) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(new OVPageHeader(texts, "Impact", std::string("System default"),
                                       new OVBadge(texts, {.text = "Normal", .tone = OVBadgeTone::green})));
    layout->addWidget(new OVSectionTitle(texts, "Typing", std::string("Left Shift")));
    layout->addWidget(new OVHairline);
    layout->addWidget(new OVContentSectionHeader(texts, "Clipboard", std::string("Right Shift")));
    return box;
}

}  // namespace

std::vector<GalleryEntry> kitGallery(const LocalizedBundle& texts) {
    const auto withTexts = [&texts](QWidget* (*make)(const LocalizedBundle&)) {
        return [&texts, make] { return make(texts); };
    };
    return {
        {"kit-headers", {560, 180}, withTexts(headers)},
        {"kit-badges", {560, 60}, withTexts(badges)},
        {"kit-buttons", {560, 60}, withTexts(buttons)},
        {"kit-controls", {560, 60}, withTexts(controls)},
        {"kit-sliders", {560, 100}, withTexts(sliders)},
        {"kit-rows", {560, 180}, withTexts(rows)},
        {"kit-notes", {560, 220}, withTexts(notes)},
        {"kit-card",
         {560, 120},
         [&texts] {
             return cardStyle(kitLabel(kitText(texts, "Normal"), kitFont(13, KitWeight::regular), OVColor::ink));
         }},
        {"empty-card",
         {560, 200},
         [&texts] {
             return new EmptyCard("chart.bar.xaxis", "Impact", "This page is not available in this build.", texts);
         }},
        {"sidebar",
         {256, 640},
         [&texts] {
             const std::vector<SidebarSection>& sections = sidebarSections();
             return new OVSidebar(fixed(OVScreen::general), sections[0].pages, sections[1].pages, sections[2].pages,
                                  texts);
         }},
    };
}

}  // namespace orv
