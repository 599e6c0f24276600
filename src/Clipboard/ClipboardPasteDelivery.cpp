#include "Clipboard/ClipboardPasteDelivery.hpp"

#include <utility>

namespace orv {

ClipboardPasteDelivery::ClipboardPasteDelivery(Collaborators collaborators)
    : collaborators_(std::move(collaborators)) {}

ClipboardPasteDelivery::~ClipboardPasteDelivery() = default;

void ClipboardPasteDelivery::deliver(const std::vector<ClipboardHistoryStoredPasteboardItem>& /*items*/,
                                     const std::optional<std::string>& /*fallbackText*/,
                                     const RunningApplication& /*target*/, const Hotkey& /*shortcut*/,
                                     std::function<void()> /*onPasteboardWrite*/) {}

}  // namespace orv
