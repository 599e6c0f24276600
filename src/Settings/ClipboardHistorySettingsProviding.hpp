#pragma once

#include "Settings/Hotkey.hpp"

#include <cstdint>

namespace orv {

// The settings the clipboard history store reads.
class ClipboardHistorySettingsProviding {
public:
    virtual ~ClipboardHistorySettingsProviding() = default;

    virtual bool clipboardHistoryEnabled() const = 0;
    virtual std::int64_t clipboardHistoryRetentionDays() const = 0;
    virtual std::int64_t clipboardHistoryMaxItems() const = 0;
    virtual Hotkey systemPasteHotkey() const = 0;
};

}  // namespace orv
