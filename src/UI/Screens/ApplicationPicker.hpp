#pragma once

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace orv {

class InstalledApplications;
class LocalizedBundle;

// Lists the installed applications in a modal dialog and gives the identifier of the one chosen; nothing
// when the dialog is cancelled or nothing is chosen.
std::optional<std::string> chooseInstalledApplication(QWidget* parent, const InstalledApplications& applications,
                                                      const LocalizedBundle& texts);

using ApplicationChooser = std::function<std::optional<std::string>(QWidget* parent, const LocalizedBundle& texts)>;

// chooseInstalledApplication over these applications, which must outlive the chooser.
ApplicationChooser applicationChooser(const InstalledApplications& applications);

}  // namespace orv
