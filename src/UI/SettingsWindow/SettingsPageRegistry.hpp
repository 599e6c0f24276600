#pragma once

#include "UI/SettingsWindow/OVScreen.hpp"

#include <functional>
#include <map>

class QWidget;

namespace orv {

class LocalizedBundle;

// The views of the settings pages, each registered by the part of the program that builds it. A page
// nobody registered is shown as an empty card saying so, so the window works before every page exists.
class SettingsPageRegistry {
public:
    // Makes a new view of the page each time, its texts looked up in the window's bundle: a page keeps no
    // state across page switches.
    using Factory = std::function<QWidget*(const LocalizedBundle& texts)>;

    // A later registration of the same page replaces the earlier one; an empty factory removes it.
    void registerPage(OVScreen screen, Factory factory);
    bool contains(OVScreen screen) const;

    // A fresh view of the page, owned by the caller.
    QWidget* makePage(OVScreen screen, const LocalizedBundle& texts) const;

private:
    std::map<OVScreen, Factory> factories_;
};

}  // namespace orv
