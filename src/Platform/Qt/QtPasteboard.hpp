#pragma once

#include "Platform/Pasteboard.hpp"

#include <QObject>

#include <cstdint>

class QClipboard;
class QMimeData;

namespace orv {

// The general pasteboard over the application's clipboard. Qt keeps no change count, so this one counts the
// clipboard's change signals and the program's own clears and writes, which is all a reader needs to tell
// whether anything was written since it looked. The clipboard holds a single item: items written together
// share it, the first of them giving a type its data. Create on the main thread once the QGuiApplication
// exists.
class QtPasteboard final : public Pasteboard {
public:
    QtPasteboard();
    QtPasteboard(const QtPasteboard&) = delete;
    QtPasteboard& operator=(const QtPasteboard&) = delete;

    std::int64_t changeCount() const override { return changeCount_; }
    std::vector<PasteboardItem> items() const override;
    std::optional<std::string> string() const override;
    std::int64_t clearContents() override;
    bool writeItems(const std::vector<PasteboardItem>& items) override;

private:
    void take(QMimeData* data);
    void clipboardChanged();

    QClipboard& clipboard_;
    // What the program last put on the clipboard; the clipboard owns it. Its change signal is not counted
    // twice.
    const QMimeData* own_ = nullptr;
    std::int64_t changeCount_ = 0;
    QObject context_;
};

}  // namespace orv
