#pragma once

#include "Clipboard/RunningApplication.hpp"
#include "Clipboard/Uuid.hpp"
#include "UI/ClipboardPanel/ClipboardQuickMenu.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

class QMenu;

namespace orv {

class ClipboardHistoryStore;
class ClipboardPasteTargetResolver;
class LocalizedBundle;

// The clipboard quick menu at the mouse pointer: the first history items, pinned ones first, each chosen by a
// click or by its digit without modifiers, pasted into the application that was in front when the menu was
// asked for. Main thread only.
class ClipboardQuickMenuPresenter final : public ClipboardQuickMenu {
public:
    static constexpr std::size_t kMaxEntries = 9;

    // All three outlive the presenter.
    ClipboardQuickMenuPresenter(ClipboardHistoryStore& store, ClipboardPasteTargetResolver& targetResolver,
                                const LocalizedBundle& texts);
    ~ClipboardQuickMenuPresenter() override;
    ClipboardQuickMenuPresenter(const ClipboardQuickMenuPresenter&) = delete;
    ClipboardQuickMenuPresenter& operator=(const ClipboardQuickMenuPresenter&) = delete;

    void captureTarget() override;
    void popUp() override;

    // A new menu of the items as they are now. A copy made since the history last looked is recorded first,
    // credited to the captured application, so that it is listed at once.
    std::unique_ptr<QMenu> makeMenu();
    // The menu popped up last, kept until the next one replaces it; null before the first.
    QMenu* shownMenu() const { return menu_.get(); }

private:
    // The item is looked up as the history is now: one removed while the menu was open is not pasted.
    void pasteSelected(const Uuid& id);

    ClipboardHistoryStore& store_;
    ClipboardPasteTargetResolver& targetResolver_;
    const LocalizedBundle& texts_;
    std::optional<RunningApplication> capturedTarget_;
    std::optional<std::string> capturedSourceBundleID_;
    std::unique_ptr<QMenu> menu_;
};

}  // namespace orv
