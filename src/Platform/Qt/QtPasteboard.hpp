#pragma once

#include "Platform/Pasteboard.hpp"
#include "Support/Signal.hpp"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>

class QClipboard;
class QMimeData;

namespace orv {

// The general pasteboard over the application's clipboard. Qt keeps no change count, so this one counts the
// clipboard's change signals and the program's own clears and writes, which is all a reader needs to tell
// whether anything was written since it looked. The clipboard holds a single item: items written together
// share it, the first of them giving a type its data. It also tells when another application takes what the
// program wrote, which on X11 happens some time after the paste keys. Create on the main thread once the
// QGuiApplication exists.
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

    // Called each time another application asks for the data of what the program put on the clipboard, before
    // it is answered.
    [[nodiscard]] Subscription observeTakenByOthers(std::function<void()> observer);

private:
    QMimeData* newOwnData();
    void take(QMimeData* data);
    void clipboardChanged();

    QClipboard& clipboard_;
    // What the program last put on the clipboard; the clipboard owns it. Its change signal is not counted
    // twice.
    const QMimeData* own_ = nullptr;
    std::int64_t changeCount_ = 0;
    // The program's own reads of its own data are not another application's.
    mutable bool readingOwnData_ = false;
    Signal<> takenByOthers_;
    QObject context_;
    // The clipboard keeps what the program wrote, and may serve it, after this object has gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace orv
