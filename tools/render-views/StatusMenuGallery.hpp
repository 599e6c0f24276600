#pragma once

#include "KitGallery.hpp"

#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Power/PowerSnapshot.hpp"
#include "Settings/AppProfilesStore.hpp"
#include "Settings/SettingsStore.hpp"
#include "UI/StatusMenu/SimulatedStatusMenuDisplays.hpp"
#include "UI/StatusMenu/StatusMenu.hpp"
#include "UI/StatusMenu/StatusMenuCommands.hpp"
#include "UI/StatusMenu/StatusMenuModel.hpp"

#include <memory>

namespace orv {

// What the status menu is drawn over: a MacBook with an external monitor, running on battery, with the
// Dock copy available on two screens, the typing permissions missing, one hotkey taken by another program
// and a last word judged. Choosing an item does nothing here.
class StatusMenuSamples {
public:
    StatusMenuSamples();
    // The same menu as an X session shows it: over other displays, machine and power, which outlive the
    // samples, with no permission to ask for and no Dock to mirror.
    StatusMenuSamples(StatusMenuDisplays& displays, StatusMenuMachine machine, PowerSnapshot power);

    // Made on first use, in the language of these texts, which must outlive the samples.
    StatusMenuFiller& filler(const LocalizedBundle& texts);

private:
    StatusMenuSamples(StatusMenuDisplays& displays, StatusMenuMachine machine, PowerSnapshot power, bool onXSession);

    class NoCommands final : public StatusMenuCommands {
    public:
        void setEnabled(bool) override {}
        void toggleLanguageNow() override {}
        void fixLastWord() override {}
        void fixSelection() override {}
        void undoLastCorrection() override {}
        void toggleClipboardHistory() override {}
        void systemCopy() override {}
        void systemPaste() override {}
        void openSettings() override {}
        void openPermissions() override {}
        void openHotkeys() override {}
        void openOnboarding() override {}
        void checkForUpdates() override {}
        void relaunch() override {}
        void quit() override {}
    };

    class TwoScreens final : public StatusMenuDockMirror {
    public:
        std::vector<DockDisplayChoice> displayChoices() const override;
    };

    InMemoryUserDefaults defaults_;
    SettingsStore settings_{defaults_};
    AppProfilesStore profiles_{defaults_};
    NoCommands commands_;
    SimulatedStatusMenuDisplays simulatedDisplays_;
    StatusMenuDisplays& displays_;
    StatusMenuMachine machine_;
    TwoScreens dock_;
    StatusMenuState state_;
    PowerSnapshot power_;
    bool onXSession_ = false;
    std::unique_ptr<StatusMenuFiller> filler_;
};

// The status menu over the samples, and the fallback panel as plain, on a screen without the front window
// and highlighted. `texts` and `samples` must outlive the entries.
std::vector<GalleryEntry> statusMenuGallery(const LocalizedBundle& texts, StatusMenuSamples& samples);
// The status menu alone, as it pops up.
GalleryEntry statusMenuEntry(std::string name, const LocalizedBundle& texts, StatusMenuSamples& samples);

}  // namespace orv
