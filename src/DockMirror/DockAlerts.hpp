#pragma once

#include <string>

namespace orv {

// A warning that asks before a destructive action; every text already in the interface language.
struct DockAlert {
    std::string message;
    std::string informativeText;
    std::string confirmButton;
    std::string cancelButton;

    bool operator==(const DockAlert&) const = default;
};

// Asks the user. The program comes to the front first and the alert is modal.
class DockAlerts {
public:
    virtual ~DockAlerts() = default;

    // True only when the user chose the first button.
    virtual bool confirm(const DockAlert& alert) = 0;
};

}  // namespace orv
