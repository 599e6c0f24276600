#pragma once

#include "Support/Signal.hpp"
#include "UI/Screens/ApplicationPicker.hpp"
#include "UI/Screens/AppsPageRules.hpp"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

namespace orv {

class AppLayoutDefaultsStore;
class AppProfilesStore;
class LocalizedBundle;
class SettingsPageRegistry;
class SettingsStore;

// What the Apps page works with; all of it outlives the page.
struct AppsPageServices {
    SettingsStore& settings;
    AppProfilesStore& profiles;
    AppLayoutDefaultsStore& layouts;
    // Asks the user for an installed application, modal over the page and in its language; none when
    // cancelled. applicationChooser makes the one over the desktop entries.
    ApplicationChooser chooseApplication;
    // Whether the interface speaks Russian, for the count's noun.
    std::function<bool()> russianInterface;
};

// The Apps page: per-application modes, the applications where text is never changed, the layouts chosen
// per application, and the order in which an application's mode is found. Its rows are built afresh from
// the stores after every change, never patched.
class AppsScreenView : public QWidget {
public:
    AppsScreenView(const LocalizedBundle& texts, AppsPageServices services, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* content();
    QWidget* profilesSection();
    QWidget* disabledSection();
    QWidget* layoutsSection();
    QWidget* fallbackSection();
    // Acts after the click that asked for it has finished, since the rows it rebuilds hold the button.
    void act(std::function<void()> action);
    void rebuild();

    const LocalizedBundle& texts_;
    AppsPageServices services_;
    AppsPageModel model_;
    QWidget* content_ = nullptr;
    Subscription subscription_;
};

void registerAppsPage(SettingsPageRegistry& pages, AppsPageServices services);

}  // namespace orv
