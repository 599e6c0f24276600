#include "UI/Screens/AppsPage.hpp"

#include "Settings/AppLayoutDefaultsStore.hpp"
#include "Settings/AppProfilesStore.hpp"
#include "Settings/BuiltInAppRules.hpp"
#include "Settings/SettingsStore.hpp"
#include "Support/AppNames.hpp"
#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/KitSurface.hpp"
#include "UI/Kit/OVBadge.hpp"
#include "UI/Kit/OVButton.hpp"
#include "UI/Kit/OVHeaders.hpp"
#include "UI/Kit/OVSelect.hpp"
#include "UI/Screens/AppsTable.hpp"
#include "UI/Screens/ListCard.hpp"
#include "UI/Screens/PageSpacing.hpp"
#include "UI/Screens/SymbolLabel.hpp"
#include "UI/SettingsWindow/SettingsPageRegistry.hpp"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace orv {
namespace {

using namespace AppsScreenContent;

// A section's title and subtitle with its buttons at the trailing end.
QWidget* sectionHeader(const LocalizedBundle& texts, const std::string& title, const std::string& subtitle,
                       const std::vector<QWidget*>& buttons) {
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(new OVSectionTitle(texts, title, subtitle), 1);
    for (QWidget* button : buttons) {
        row->addWidget(button, 0, Qt::AlignTop);
    }
    return header;
}

// A section's header above its card.
QWidget* section(QWidget* header, QWidget* card) {
    auto* widget = new QWidget;
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header);
    column->addWidget(card);
    return widget;
}

QWidget* monospacedText(const std::string& text, double points, const KitColor& color) {
    return kitLabel(QString::fromStdString(text), kitFont(points, KitWeight::regular, true), color);
}

QWidget* fallbackRow(const LocalizedBundle& texts, const std::string& title, const std::string& detail) {
    auto* row = new QWidget;
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(2);
    column->addWidget(kitLabel(kitText(texts, title), kitFont(12.5, KitWeight::medium), OVColor::ink));
    QLabel* text = kitLabel(kitText(texts, detail), kitFont(11.5, KitWeight::regular), OVColor::ink3);
    text->setWordWrap(true);
    column->addWidget(text);
    return row;
}

}  // namespace

AppsScreenView::AppsScreenView(const LocalizedBundle& texts, AppsPageServices services, QWidget* parent)
    : QWidget(parent),
      texts_(texts),
      services_(std::move(services)),
      model_(services_.settings, services_.profiles, services_.layouts, texts.vocabulary()) {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    // The disabled-app lists live in the settings and are read whenever the page is drawn.
    subscription_ = services_.settings.subscribe([this] { QTimer::singleShot(0, this, [this] { rebuild(); }); });
    rebuild();
}

void AppsScreenView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    model_.reloadStores();
    rebuild();
}

void AppsScreenView::act(std::function<void()> action) {
    QTimer::singleShot(0, this, [this, action = std::move(action)] {
        action();
        rebuild();
    });
}

void AppsScreenView::rebuild() {
    delete content_;
    content_ = content();
    static_cast<QVBoxLayout*>(layout())->addWidget(content_);
}

QWidget* AppsScreenView::content() {
    auto* widget = new QWidget;
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const std::string badge =
        headerBadge(model_.profileRows().size(), model_.disabledAppRows().size(), services_.russianInterface(), texts_);
    column->addWidget(new OVPageHeader(texts_, "Apps", std::nullopt,
                                       new OVBadge(texts_, {badge, OVBadgeTone::neutral, false, true})));
    column->addWidget(profilesSection());
    column->addSpacing(kSectionGap);
    column->addWidget(disabledSection());
    column->addSpacing(kSectionGap);
    column->addWidget(layoutsSection());
    column->addSpacing(kSectionGap);
    column->addWidget(fallbackSection());
    column->addStretch(1);
    return widget;
}

QWidget* AppsScreenView::profilesSection() {
    std::vector<QWidget*> buttons;
    if (model_.canRestoreProfileDefaults()) {
        buttons.push_back(
            new OVButton(texts_, {"Restore profile defaults", "arrow.counterclockwise", OVButtonStyle::standard, true,
                                  false, [this] { act([this] { model_.restoreProfileDefaults(); }); }}));
    }
    buttons.push_back(new OVButton(texts_, {"Add app", "plus", OVButtonStyle::standard, false, false, [this] {
                                                if (const auto bundle = services_.chooseApplication(this, texts_)) {
                                                    act([this, bundle] { model_.addProfileApp(*bundle); });
                                                }
                                            }}));
    const std::vector<OVOption<AutoMode>> modes = {{AutoMode::off, "Manual"},
                                                   {AutoMode::conservative, "Conservative"},
                                                   {AutoMode::normal, "Normal"},
                                                   {AutoMode::aggressive, "Aggressive"}};
    const std::vector<TableColumn> columns = {
        {"App / bundle id", std::nullopt}, {"Auto mode", 150}, {"Source", 110}, {"", 36, true}};
    std::vector<QWidget*> rows;
    for (const ProfileRow& row : model_.profileRows()) {
        const std::string bundle = row.bundle;
        const AutoMode mode = row.mode;
        auto* select =
            new OVSelect<AutoMode>(texts_,
                                   {[mode] { return mode; },
                                    [this, bundle](const AutoMode& chosen) {
                                        act([this, bundle, chosen] { model_.setProfileMode(chosen, bundle); });
                                    }},
                                   modes);
        const bool isDefault = row.source == "default";
        auto* source = new QWidget;
        auto* sourceLayout = new QHBoxLayout(source);
        sourceLayout->setContentsMargins(0, 0, 0, 0);
        sourceLayout->addWidget(new OVBadge(
            texts_, {row.source, isDefault ? OVBadgeTone::neutral : OVBadgeTone::green, !isDefault, false}));
        sourceLayout->addStretch(1);
        rows.push_back(tableRow(
            columns, {applicationCell(bundle), select, source, removeButton(texts_, std::nullopt, true, [this, bundle] {
                          act([this, bundle] { model_.removeProfile(bundle); });
                      })}));
    }
    return section(
        sectionHeader(texts_, "Per-app modes",
                      "Per\u2011app rules — these take precedence over General → Auto sensitivity.", buttons),
        listCard(texts_, columns, rows, "No app-specific overrides yet."));
}

QWidget* AppsScreenView::disabledSection() {
    std::vector<QWidget*> buttons;
    if (model_.canRestoreDisabledDefaults()) {
        buttons.push_back(
            new OVButton(texts_, {"Restore defaults", "arrow.counterclockwise", OVButtonStyle::standard, true, false,
                                  [this] { act([this] { model_.restoreDisabledDefaults(); }); }}));
    }
    buttons.push_back(new OVButton(texts_, {"Add app", "plus", OVButtonStyle::standard, true, false, [this] {
                                                if (const auto bundle = services_.chooseApplication(this, texts_)) {
                                                    act([this, bundle] { model_.addDisabledApp(*bundle); });
                                                }
                                            }}));
    buttons.push_back(new OVButton(
        texts_, {"Remove selected", "trash", OVButtonStyle::danger, true, model_.disabledSelection().empty(),
                 [this] { act([this] { model_.removeSelectedDisabledApps(); }); }}));
    const std::vector<TableColumn> columns = {
        {"", 28}, {"App", 160}, {"Bundle id", std::nullopt}, {"Source", 80, true}, {"", 36, true}};
    std::vector<QWidget*> rows;
    for (const DisabledAppRow& row : model_.disabledAppRows()) {
        const std::string bundle = row.bundle;
        auto* tick = new QCheckBox;
        tick->setChecked(model_.disabledSelection().contains(bundle));
        tick->setAccessibleName(QString::fromStdString(bundle));
        // Ticking changes only the selection and the one button it enables.
        QObject::connect(tick, &QCheckBox::toggled, this, [this, bundle](bool on) {
            act([this, bundle, on] { model_.setDisabledSelected(bundle, on); });
        });
        const std::string name = shortAppName(bundle);
        auto* app = new QWidget;
        auto* appLayout = new QHBoxLayout(app);
        appLayout->setContentsMargins(0, 0, 0, 0);
        appLayout->setSpacing(9);
        appLayout->addWidget(applicationTile(name, OVColor::ink2, true));
        appLayout->addWidget(kitLabel(QString::fromStdString(name), kitFont(12, KitWeight::regular), OVColor::ink), 1);
        rows.push_back(tableRow(columns, {tick, app, monospacedText(bundle, 11, OVColor::ink4),
                                          new OVBadge(texts_, {row.source, OVBadgeTone::neutral, false, true}),
                                          removeButton(texts_, "Remove disabled app", row.canRemove, [this, bundle] {
                                              act([this, bundle] { model_.removeDisabledApp(bundle); });
                                          })}));
    }
    return section(
        sectionHeader(texts_, "Disabled apps",
                      "Orvelandis never mutates text inside these apps. Secure Input pauses everywhere "
                      "— that protection can't be turned off.",
                      buttons),
        listCard(texts_, columns, rows, "No disabled apps. Add one manually or restore the bundled defaults."));
}

QWidget* AppsScreenView::layoutsSection() {
    const std::vector<TableColumn> columns = {
        {"App / bundle id", std::nullopt}, {"Default layout", 150}, {"", 36, true}};
    std::vector<QWidget*> rows;
    for (const auto& [bundle, layout] : model_.layoutDefaults()) {
        const std::string id = bundle;
        auto* language = new QWidget;
        auto* line = new QHBoxLayout(language);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(6);
        line->addWidget(symbolLabel("globe", 11, OVColor::blue));
        line->addWidget(kitLabel(kitText(texts_, layout == SuggestedLayout::russian ? "Russian" : "English"),
                                 kitFont(12, KitWeight::medium), OVColor::ink),
                        1);
        rows.push_back(
            tableRow(columns, {applicationCell(id), language, removeButton(texts_, std::nullopt, true, [this, id] {
                                   act([this, id] { model_.removeLayoutDefault(id); });
                               })}));
    }
    return section(sectionHeader(texts_, "Per-app default layout",
                                 "Orvelandis switches the input source to this layout when the app is focused. "
                                 "Created via Apply rule on the Impact screen.",
                                 {}),
                   listCard(texts_, columns, rows,
                            "No per-app layout defaults yet. Accept a Worst-layout-app suggestion on the Impact "
                            "tab to create one."));
}

QWidget* AppsScreenView::fallbackSection() {
    auto* rows = new QWidget;
    auto* column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(fallbackRow(texts_, "1. Bundled profile", bundledProfileDetail(texts_)));
    column->addWidget(new OVHairline(OVColor::line));
    column->addWidget(fallbackRow(texts_, "2. Global Auto sensitivity", globalModeDetail(services_.settings, texts_)));
    return section(new OVSectionTitle(texts_, "Fallback", "Apps without an override use this resolution order."),
                   cardStyle(rows));
}

void registerAppsPage(SettingsPageRegistry& pages, AppsPageServices services) {
    pages.registerPage(OVScreen::apps, [services](const LocalizedBundle& texts) -> QWidget* {
        return new AppsScreenView(texts, services);
    });
}

}  // namespace orv
