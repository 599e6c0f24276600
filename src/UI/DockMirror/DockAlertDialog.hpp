#pragma once

#include "DockMirror/DockAlerts.hpp"

namespace orv {

// Asks with a modal warning box whose first button confirms, the program brought to the front first so the
// question is not left behind another application's window.
class DockAlertDialog final : public DockAlerts {
public:
    bool confirm(const DockAlert& alert) override;
};

}  // namespace orv
