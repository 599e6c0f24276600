#pragma once

#include "Engine/CorrectionReports.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Vocabulary/SkipReason.hpp"

#include <string>

namespace orv {

// Why a word was not considered, as the status menu names it; "URL" and "email" stay as they are.
std::string displayText(SkipReason reason, const LocalizedBundle& texts);

// The one line the status menu shows for the last word judged, e.g. "ghbdtn -> привет · 97%" or
// "ntcn -> тест · 62% < 85%". A word that looked like an address or a password is not repeated.
std::string summaryText(const CorrectionDiagnostic& diagnostic, const LocalizedBundle& texts);

}  // namespace orv
