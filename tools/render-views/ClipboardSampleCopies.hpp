#pragma once

#include "Clipboard/ClipboardHistoryItem.hpp"
#include "Clipboard/DecodedClipboardImages.hpp"
#include "Clipboard/HistoryItemCapture.hpp"
#include "Platform/Pasteboard.hpp"
#include "Platform/Sim/SimPasteboard.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace orv {

// What a person copies, as the pasteboard holds it. The clipboard history describes each copy itself, in
// the interface language, as it does for a real one.
PasteboardItem copiedText(std::string_view text);
// A file, by its absolute path.
PasteboardItem copiedFile(std::string_view path);
// A small landscape: enough for a preview to show a decoded picture.
PasteboardItem copiedPicture();
// A PDF document: kept, though it is neither text, picture nor file.
PasteboardItem copiedDocument();

// Puts the copy on the pasteboard as an application copying it would.
void putOn(Pasteboard& pasteboard, const PasteboardItem& copy);

// History entries made from copies as the clipboard history makes them, described in the given texts.
class CopyRecorder {
public:
    explicit CopyRecorder(HistoryCaptureTexts texts) : texts_(texts) {}

    ClipboardHistoryItem record(const PasteboardItem& copy, const std::optional<std::string>& sourceBundleID);

private:
    SimPasteboardState state_;
    SimPasteboard pasteboard_{state_};
    DecodedClipboardImages images_;
    HistoryCaptureTexts texts_;
};

}  // namespace orv
