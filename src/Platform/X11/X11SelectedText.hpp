#pragma once

#include "Platform/AtSpi/AtSpiFocus.hpp"
#include "Platform/SelectedTextReading.hpp"
#include "Platform/X11/X11ActiveApplication.hpp"
#include "Platform/X11/X11ApplicationPing.hpp"
#include "Platform/X11/X11Connection.hpp"
#include "Platform/X11/XcbPrimarySelection.hpp"
#include "Support/Scheduler.hpp"

namespace orv {

// The selection of the front window's application: its focused field's own, as the accessibility bus tells, and
// the one X keeps in PRIMARY. Main thread only; both are read on threads of their own.
class X11SelectedText final : public SelectedTextReading {
public:
    X11SelectedText(X11Connection& connection, Scheduler& scheduler, const X11ActiveApplication& front,
                    AtSpiFocus& focus, MainQueue& mainQueue);

    Task<SelectionReading> focusedFieldSelection() override;
    Task<SelectionReading> keptSelection() override;

private:
    // Whether the application with the keyboard focus has read from the server every key the user typed so far.
    Task<bool> focusedApplicationCaughtUp();
    // What the focused object of the process says it has selected, once those keys have reached it.
    Task<SelectionReading> fieldSelection(ProcessId process);

    X11Connection& connection_;
    const X11ActiveApplication& front_;
    AtSpiFocus& focus_;
    X11ApplicationPing ping_;
    XcbPrimarySelection primary_;
};

}  // namespace orv
