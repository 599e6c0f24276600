#pragma once

#include "Platform/AtSpi/AtSpiFocus.hpp"
#include "Platform/SelectedTextReading.hpp"
#include "Platform/X11/X11ActiveApplication.hpp"
#include "Platform/X11/XcbPrimarySelection.hpp"

#include <string>

namespace orv {

// The selection of the front window's application: its focused field's own, as the accessibility bus tells, and
// the one X keeps in PRIMARY. Main thread only; both are read on threads of their own.
class X11SelectedText final : public SelectedTextReading {
public:
    X11SelectedText(const X11ActiveApplication& front, AtSpiFocus& focus, std::string displayName,
                    MainQueue& mainQueue)
        : front_(front), focus_(focus), primary_(std::move(displayName), mainQueue) {}

    Task<SelectionReading> focusedFieldSelection() override;
    Task<SelectionReading> keptSelection() override;

private:
    const X11ActiveApplication& front_;
    AtSpiFocus& focus_;
    XcbPrimarySelection primary_;
};

}  // namespace orv
