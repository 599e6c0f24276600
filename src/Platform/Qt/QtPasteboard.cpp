#include "Platform/Qt/QtPasteboard.hpp"

#include "Platform/Linux/PasteboardMimeTypes.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace orv {
namespace {

// What the program puts on the clipboard: data another application asks for is fetched through it.
class ObservedMimeData final : public QMimeData {
public:
    explicit ObservedMimeData(std::function<void()> onRetrieved) : onRetrieved_(std::move(onRetrieved)) {}

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override {
        onRetrieved_();
        return QMimeData::retrieveData(mimeType, type);
    }

private:
    std::function<void()> onRetrieved_;
};

}  // namespace

QtPasteboard::QtPasteboard(std::unique_ptr<ForeignClipboardReading> reader)
    : clipboard_(*QGuiApplication::clipboard()), reader_(std::move(reader)) {
    QObject::connect(&clipboard_, &QClipboard::dataChanged, &context_, [this] { clipboardChanged(); });
    if (reader_) {
        // What was copied before the program started is no change anyone is waiting for.
        readForeignContent(false);
    }
}

std::vector<PasteboardItem> QtPasteboard::items() const {
    if (reader_ && own_ == nullptr) {
        return foreignContent_ ? *foreignContent_ : std::vector<PasteboardItem>{};
    }
    const QScopedValueRollback reading(readingOwnData_, true);
    const QMimeData* mimeData = clipboard_.mimeData();
    if (mimeData == nullptr || mimeData->formats().isEmpty()) {
        return {};
    }
    PasteboardItem item;
    for (const QString& format : mimeData->formats()) {
        const std::string mimeType = format.toStdString();
        const std::string type = pasteboardTypeForMimeType(mimeType);
        const bool seen =
            std::any_of(item.begin(), item.end(), [&type](const PasteboardEntry& entry) { return entry.type == type; });
        if (!seen) {
            const QByteArray data = mimeData->data(format);
            const std::string_view raw(data.constData(), data.size());
            const std::string_view bytes = pasteboardBytesForMimeData(mimeType, raw);
            item.push_back({pasteboardTypeForMimeData(mimeType, raw), PasteboardData(bytes.begin(), bytes.end())});
        }
    }
    return {item};
}

std::shared_ptr<const std::vector<PasteboardItem>> QtPasteboard::sharedItems() const {
    if (reader_ && own_ == nullptr) {
        return foreignContent_ ? foreignContent_ : std::make_shared<const std::vector<PasteboardItem>>();
    }
    return Pasteboard::sharedItems();
}

std::optional<std::string> QtPasteboard::string() const {
    if (reader_ && own_ == nullptr) {
        if (!foreignContent_) {
            return std::nullopt;
        }
        for (const PasteboardEntry& entry : foreignContent_->front()) {
            if (entry.type == kPlainTextType && entry.data) {
                return std::string(entry.data->begin(), entry.data->end());
            }
        }
        return std::nullopt;
    }
    const QScopedValueRollback reading(readingOwnData_, true);
    const QMimeData* data = clipboard_.mimeData();
    if (data == nullptr || !data->hasText()) {
        return std::nullopt;
    }
    return data->text().toStdString();
}

std::int64_t QtPasteboard::clearContents() {
    take(newOwnData());
    return changeCount_;
}

bool QtPasteboard::writeItems(const std::vector<PasteboardItem>& items) {
    QMimeData* data = newOwnData();
    for (const PasteboardItem& item : items) {
        for (const PasteboardEntry& entry : item) {
            const QString format = QString::fromStdString(mimeTypeForPasteboardType(entry.type));
            if (entry.data && !data->hasFormat(format)) {
                data->setData(format, QByteArray(reinterpret_cast<const char*>(entry.data->data()),
                                                 static_cast<qsizetype>(entry.data->size())));
            }
        }
    }
    take(data);
    return true;
}

Subscription QtPasteboard::observeTakenByOthers(std::function<void()> observer) {
    return takenByOthers_.connect(std::move(observer));
}

QMimeData* QtPasteboard::newOwnData() {
    return new ObservedMimeData([this, alive = std::weak_ptr(alive_)] {
        if (alive.lock() && !readingOwnData_) {
            takenByOthers_.send();
        }
    });
}

void QtPasteboard::take(QMimeData* data) {
    foreignContent_.reset();
    own_ = data;
    clipboard_.setMimeData(data);
    ++changeCount_;
}

void QtPasteboard::clipboardChanged() {
    // A platform may announce the program's own write at once or later; either way it was counted already.
    if (own_ != nullptr && clipboard_.mimeData() == own_) {
        return;
    }
    own_ = nullptr;
    ++announcedChanges_;
    if (reader_) {
        readForeignContent(true);
    } else {
        ++changeCount_;
    }
}

void QtPasteboard::copyChordTyped() {
    const std::uint64_t announcedBefore = announcedChanges_;
    using namespace std::chrono_literals;
    for (const std::chrono::milliseconds after : {200ms, 1000ms}) {
        QTimer::singleShot(after, &context_, [this, announcedBefore] {
            // A copy that claimed the clipboard was read whole already.
            if (announcedChanges_ == announcedBefore) {
                recheckForeignContent();
            }
        });
    }
}

void QtPasteboard::recheckForeignContent() {
    if (!reader_ || own_ != nullptr) {
        return;
    }
    readForeign([this](PasteboardItem content) {
        if (content.empty() ? !foreignContent_ : foreignContent_ && foreignContent_->front() == content) {
            return;
        }
        keepForeignContent(std::move(content));
        ++changeCount_;
    });
}

void QtPasteboard::readForeignContent(bool announce) {
    foreignContent_.reset();
    readForeign([this, announce](PasteboardItem content) {
        keepForeignContent(std::move(content));
        if (announce) {
            ++changeCount_;
        }
    });
}

void QtPasteboard::readForeign(std::function<void(PasteboardItem)> arrived) {
    const std::uint64_t number = ++latestRead_;
    reader_->read([this, number, arrived = std::move(arrived)](PasteboardItem content) {
        QMetaObject::invokeMethod(
            &context_,
            [this, number, arrived, content = std::move(content)]() mutable {
                // A later copy, or the program's own write, has taken the clipboard since.
                if (number != latestRead_ || own_ != nullptr) {
                    return;
                }
                arrived(std::move(content));
            },
            Qt::QueuedConnection);
    });
}

void QtPasteboard::keepForeignContent(PasteboardItem content) {
    if (content.empty()) {
        foreignContent_.reset();
        return;
    }
    // Moved, not listed in braces, which would copy an image's bytes.
    auto items = std::make_shared<std::vector<PasteboardItem>>();
    items->push_back(std::move(content));
    foreignContent_ = std::move(items);
}

}  // namespace orv
