#include "Platform/Sim/SimKeyHandling.hpp"
#include "Platform/EventTap.hpp"

#include "Support/Unicode.hpp"

namespace orv {
namespace {

constexpr std::uint16_t kBackspace = 51;
constexpr std::uint16_t kLeftArrow = 123;
constexpr std::uint16_t kRightArrow = 124;
constexpr std::uint16_t kC = 8;
constexpr std::uint16_t kV = 9;

}  // namespace

void performEditCommand(SimEditCommand command, SimApplication& application, SimPasteboardState& pasteboard) {
    SimTextField* field = application.focusedField ? &*application.focusedField : nullptr;
    if (!field) {
        return;
    }
    switch (command) {
        case SimEditCommand::none: return;
        case SimEditCommand::copy:
            if (!application.ignoresCopy && field->selectedRange().length > 0) {
                pasteboard.copyText(field->selectedText());
            }
            return;
        case SimEditCommand::paste:
            if (!application.ignoresPaste) {
                if (const std::optional<std::string> text = pasteboard.plainText()) {
                    field->insert(*text);
                }
            }
            return;
    }
}

void applyKey(const PostedKeyEvent& event, SimApplication& application, SimPasteboardState& pasteboard) {
    if (!event.isDown || !application.focusedField) {
        return;
    }
    SimTextField& field = *application.focusedField;
    if ((event.flags & kCommandFlag) != 0) {
        const SimEditCommand command = event.keyCode == kC
                                           ? SimEditCommand::copy
                                           : (event.keyCode == kV ? SimEditCommand::paste : SimEditCommand::none);
        performEditCommand(command, application, pasteboard);
        return;
    }
    switch (event.keyCode) {
        case kBackspace: field.deleteBackward(); return;
        case kLeftArrow: field.moveCaretLeft(); return;
        case kRightArrow: field.moveCaretRight(); return;
        default:
            if (!event.text.empty()) {
                field.insert(unicode::fromUtf16Units(event.text));
            }
    }
}

}  // namespace orv
