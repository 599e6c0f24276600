#pragma once

#include "Platform/ForeignClipboardReading.hpp"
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
//
// Given a reader, another application's copy is read through it and kept: Qt would fetch every format on the
// main thread, and a large copy would hold the program up for seconds. The count then moves on once the copy's
// content has come, so that whoever sees it move finds the content there; until then the pasteboard reads as
// empty.
class QtPasteboard final : public Pasteboard {
public:
    explicit QtPasteboard(std::unique_ptr<ForeignClipboardReading> reader = nullptr);
    QtPasteboard(const QtPasteboard&) = delete;
    QtPasteboard& operator=(const QtPasteboard&) = delete;

    std::int64_t changeCount() const override { return changeCount_; }
    // Another application's copy is read from it on the reader's thread, which takes the owner's answers: on a
    // busy machine a few of them take a good part of a second.
    TimeInterval foreignContentDelay() const override { return reader_ ? 0.5 : 0; }
    std::vector<PasteboardItem> items() const override;
    std::shared_ptr<const std::vector<PasteboardItem>> sharedItems() const override;
    std::optional<std::string> string() const override;
    // Another application's copy is kept only as far as the history keeps it.
    bool givesBackWhole() const override { return !reader_ || own_ != nullptr; }
    std::int64_t clearContents() override;
    bool writeItems(const std::vector<PasteboardItem>& items) override;

    // Called each time another application asks for the data of what the program put on the clipboard, before
    // it is answered.
    [[nodiscard]] Subscription observeTakenByOthers(std::function<void()> observer);

    // The user typed a copy or cut chord. An application that holds the clipboard already may copy anew without
    // claiming it again, and then no change is announced: the clipboard is read again once the application has had
    // time to copy, and once more later for one slowed down, unless a change has been announced meanwhile.
    void copyChordTyped();
    // Reads another application's copy again. The count moves on when the content read differs from what was read
    // before; until the read has come the earlier content stays.
    void recheckForeignContent();

private:
    QMimeData* newOwnData();
    void take(QMimeData* data);
    void clipboardChanged();
    // `announce`: the content's arrival moves the count on.
    void readForeignContent(bool announce);
    // Hands the copy read to `arrived` on the main thread, unless a later read or the program's own write has
    // come since.
    void readForeign(std::function<void(PasteboardItem)> arrived);
    void keepForeignContent(PasteboardItem content);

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
    // Another application's copy as the reader gave it (none when it holds nothing), and the number of the
    // read that is to give the next.
    std::shared_ptr<const std::vector<PasteboardItem>> foreignContent_;
    std::uint64_t latestRead_ = 0;
    // How many changes of the clipboard's owner have been announced.
    std::uint64_t announcedChanges_ = 0;
    // Last, so that its thread has stopped before anything its reads report to goes.
    std::unique_ptr<ForeignClipboardReading> reader_;
};

}  // namespace orv
