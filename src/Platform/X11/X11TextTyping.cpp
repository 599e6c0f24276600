#include "Platform/X11/X11TextTyping.hpp"

#include "Platform/X11/X11ErrorTrap.hpp"
#include "Platform/X11/X11KeySymbols.hpp"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace orv {
namespace {

// The shift level a key of this type gives in a modifier state.
int levelOf(const XkbKeyTypeRec& type, unsigned modifiers) {
    const unsigned relevant = modifiers & type.mods.mask;
    for (int i = 0; i < type.map_count; ++i) {
        if (type.map[i].active && type.map[i].mods.mask == relevant) {
            return type.map[i].level;
        }
    }
    return 0;
}

}  // namespace

X11TextTyping::X11TextTyping(X11Connection& connection, X11NewKeymaps& newKeymaps, Scheduler& scheduler,
                             KeyPoster postKey)
    : connection_(connection), scheduler_(scheduler), postKey_(std::move(postKey)), ping_(connection, scheduler) {
    XkbSelectEvents(connection.display(), XkbUseCoreKbd, XkbMapNotifyMask, XkbMapNotifyMask);
    mapChanges_ = connection.onKeyboardEvent(XkbMapNotify, [this](XEvent& event) {
        const auto& change = reinterpret_cast<const XkbMapNotifyEvent&>(event);
        // Lending keys out and taking them back changes only keys the map as read leaves empty anyway.
        if (!isOwnChange(change.serial) && !changesOnlySpareKeys(change)) {
            mapChanged_ = true;
        }
    });
    newKeymaps_ = newKeymaps.observe([this] { mapChanged_ = true; });
}

X11TextTyping::~X11TextTyping() {
    while (!borrowed_.empty()) {
        giveBack(borrowed_.begin()->first);
    }
    connection_.flush();
    if (map_ != nullptr) {
        XkbFreeKeyboard(map_, XkbAllComponentsMask, True);
    }
}

void X11TextTyping::loadMap() {
    if (map_ != nullptr) {
        XkbFreeKeyboard(map_, XkbAllComponentsMask, True);
    }
    map_ = XkbGetMap(connection_.display(), XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd);
    mapChanged_ = false;
    if (map_ == nullptr) {
        return;
    }
    shiftKey_ = 0;
    groupCount_ = 1;
    const bool findSpares = spareKeys_.empty();
    for (int keyCode = map_->min_key_code; keyCode <= map_->max_key_code; ++keyCode) {
        const auto code = static_cast<unsigned>(keyCode);
        if (XkbKeyNumGroups(map_, keyCode) == 0) {
            if (findSpares && !borrowed_.contains(code)) {
                spareKeys_.push_back(code);
            }
            continue;
        }
        groupCount_ = std::max(groupCount_, XkbKeyNumGroups(map_, keyCode));
        if (shiftKey_ == 0 && XkbKeySymEntry(map_, keyCode, 0, 0) == XK_Shift_L) {
            shiftKey_ = code;
        }
    }
    // Read while some are lent, the spare keycodes have the characters of the moment, which are gone once they are
    // given back: no character is typed on them but as lent.
    for (const unsigned keyCode : spareKeys_) {
        map_->map->key_sym_map[keyCode].group_info = XkbSetNumGroups(0, 0);
    }
}

bool X11TextTyping::isOwnChange(unsigned long serial) {
    // The report of a change carries the serial of the request that made it, and reports come in the order of
    // requests.
    while (!ownMapChanges_.empty() && ownMapChanges_.front() < serial) {
        ownMapChanges_.pop_front();
    }
    return !ownMapChanges_.empty() && ownMapChanges_.front() == serial;
}

bool X11TextTyping::changesOnlySpareKeys(const XkbMapNotifyEvent& change) const {
    if ((change.changed & (XkbKeyTypesMask | XkbKeySymsMask)) != XkbKeySymsMask || change.num_key_syms == 0) {
        return false;
    }
    for (int keyCode = change.first_key_sym; keyCode < change.first_key_sym + change.num_key_syms; ++keyCode) {
        if (std::ranges::find(spareKeys_, static_cast<unsigned>(keyCode)) == spareKeys_.end()) {
            return false;
        }
    }
    return true;
}

std::optional<X11TextTyping::Key> X11TextTyping::findKey(unsigned long keysym, int group, unsigned locked) const {
    for (int keyCode = map_->min_key_code; keyCode <= map_->max_key_code; ++keyCode) {
        const int groups = XkbKeyNumGroups(map_, keyCode);
        if (groups == 0) {
            continue;
        }
        // A key with fewer groups gives its first group's symbols in the others.
        const int keyGroup = group < groups ? group : 0;
        const XkbKeyTypeRec& type = *XkbKeyKeyType(map_, keyCode, keyGroup);
        for (const bool shifted : {false, true}) {
            if (shifted && shiftKey_ == 0) {
                continue;
            }
            const int level = levelOf(type, locked | (shifted ? ShiftMask : 0));
            if (XkbKeySymEntry(map_, keyCode, level, keyGroup) == keysym) {
                return Key{static_cast<unsigned>(keyCode), shifted};
            }
        }
    }
    return std::nullopt;
}

std::optional<X11TextTyping::Key> X11TextTyping::findKeyInAnyGroup(unsigned long keysym, int group,
                                                                  unsigned locked) const {
    if (auto key = findKey(keysym, group, locked)) {
        return key;
    }
    for (int latch = 1; latch < groupCount_; ++latch) {
        if (auto key = findKey(keysym, (group + latch) % groupCount_, locked)) {
            // The server wraps the latched group into the keyboard's groups.
            key->groupLatch = latch;
            return key;
        }
    }
    return std::nullopt;
}

bool X11TextTyping::mapReady() {
    if (mapChanged_) {
        loadMap();
    }
    return map_ != nullptr;
}

void X11TextTyping::readStateAhead() {
    XkbStateRec read{};
    XkbGetState(connection_.display(), XkbUseCoreKbd, &read);
    aheadState_ =
        ReadState{{read.group, static_cast<unsigned>(read.locked_mods | read.latched_mods)}, read.latched_mods != 0};
}

X11TextTyping::KeyboardState X11TextTyping::state() {
    if (runState_) {
        return *runState_;
    }
    if (!aheadState_) {
        readStateAhead();
    }
    // The keys of a run may change what the next run meets: a state read ahead serves one run.
    const ReadState read = *std::exchange(aheadState_, std::nullopt);
    // A latched modifier (sticky keys) goes with the run's first key, so the state after it is read again.
    if (inRun_ && !read.latched) {
        runState_ = read.state;
    }
    return read.state;
}

bool X11TextTyping::hasKeysFor(std::u32string_view text) {
    const auto missing = keysymsWithoutKeys(text);
    return missing && missing->empty();
}

std::optional<std::vector<unsigned long>> X11TextTyping::keysymsWithoutKeys(std::u32string_view text) {
    if (!mapReady()) {
        return std::nullopt;
    }
    const KeyboardState state = this->state();
    std::vector<unsigned long> missing;
    for (const char32_t character : text) {
        const unsigned long keysym = x11keysyms::keysym(character);
        if (keysym == 0) {
            return std::nullopt;
        }
        if (!findKeyInAnyGroup(keysym, state.group, state.modifiers) &&
            std::ranges::find(missing, keysym) == missing.end()) {
            missing.push_back(keysym);
        }
    }
    return missing;
}

X11TextTyping::Readiness X11TextTyping::prepare(std::u32string_view text, const std::vector<int>& heldKeyboards) {
    if (text.empty()) {
        return Readiness::ready;
    }
    if (!inRun_) {
        const Run run(*this);
        return prepare(text, heldKeyboards);
    }
    const auto missing = keysymsWithoutKeys(text);
    if (!missing) {
        return Readiness::untypeable;
    }
    if (missing->empty()) {
        return Readiness::ready;
    }
    const auto isMissing = [&](unsigned long keysym) { return std::ranges::find(*missing, keysym) != missing->end(); };
    const auto lentAlready =
        std::ranges::count_if(borrowed_, [&](const auto& lent) { return isMissing(lent.second.keysym); });
    const auto neverLent =
        std::ranges::count_if(spareKeys_, [this](unsigned keyCode) { return !borrowed_.contains(keyCode); });
    const auto lentAndFree = std::ranges::count_if(
        borrowed_, [&](const auto& lent) { return !isMissing(lent.second.keysym) && isFree(lent.second); });
    const auto toLend = static_cast<std::ptrdiff_t>(missing->size()) - lentAlready;
    if (toLend > neverLent + lentAndFree || !runApplication()) {
        return Readiness::untypeable;
    }
    // Every keycode the run needs is lent ahead of its keys, in one change of the map. Xlib reads the map anew when
    // it handles a key after a change, and forgets a change that arrives while it reads: a second change would be
    // lost, and a key typed on it would find its keycode empty.
    std::vector<unsigned> toChange;
    for (const unsigned long keysym : *missing) {
        const std::optional<unsigned> keyCode = keyCodeFor(keysym);
        if (!keyCode) {
            return Readiness::untypeable;
        }
        BorrowedKey& borrowed = borrowed_[*keyCode];
        borrowed.keyCode = *keyCode;
        if (borrowed.keysym != keysym) {
            borrowed.keysym = keysym;
            toChange.push_back(*keyCode);
        }
        // Taken for this run: no other character of it may have the keycode. Until the application has said it took
        // the change in, the keycode stays lent.
        borrowed.lastUse = ++uses_;
        borrowed.due = false;
        scheduleGiveBack(borrowed);
    }
    if (toChange.empty()) {
        return Readiness::ready;
    }
    return lendTogether(toChange, heldKeyboards) ? Readiness::lentForIt : Readiness::untypeable;
}

std::optional<std::vector<std::u32string>> X11TextTyping::parts(std::u32string_view text) {
    if (text.empty()) {
        return std::vector<std::u32string>{};
    }
    if (!mapReady()) {
        return std::nullopt;
    }
    const KeyboardState state = this->state();
    std::vector<std::u32string> parts(1);
    std::vector<unsigned long> lentInPart;
    for (const char32_t character : text) {
        const unsigned long keysym = x11keysyms::keysym(character);
        if (keysym == 0) {
            return std::nullopt;
        }
        const bool lends = !findKeyInAnyGroup(keysym, state.group, state.modifiers);
        if (lends && spareKeys_.empty()) {
            return std::nullopt;
        }
        const bool newKeyCode = lends && std::ranges::find(lentInPart, keysym) == lentInPart.end();
        if (parts.back().size() == kMostCharactersInARun || (newKeyCode && lentInPart.size() == spareKeys_.size())) {
            parts.emplace_back();
            lentInPart.clear();
        }
        if (lends && std::ranges::find(lentInPart, keysym) == lentInPart.end()) {
            lentInPart.push_back(keysym);
        }
        parts.back() += character;
    }
    return parts;
}

std::optional<X11Window> X11TextTyping::runApplication() {
    if (!runApplication_) {
        runApplication_ = ping_.focusedApplication();
    }
    return *runApplication_;
}

bool X11TextTyping::type(std::u32string_view text) {
    if (!inRun_) {
        const Run run(*this);
        return type(text);
    }
    if (!mapReady()) {
        return text.empty();
    }
    const KeyboardState state = this->state();
    bool typedAll = true;
    for (const char32_t character : text) {
        const unsigned long keysym = x11keysyms::keysym(character);
        if (auto key = keysym != 0 ? findKeyInAnyGroup(keysym, state.group, state.modifiers) : std::nullopt) {
            press(*key);
        } else if (auto borrowed = keysym != 0 ? borrowKey(keysym) : std::nullopt) {
            press(Key{*borrowed, false});
        } else {
            typedAll = false;
        }
    }
    return typedAll;
}

std::optional<unsigned> X11TextTyping::keyCodeFor(unsigned long keysym) const {
    const BorrowedKey* longestFree = nullptr;
    for (const auto& [keyCode, borrowed] : borrowed_) {
        if (borrowed.keysym == keysym) {
            return keyCode;
        }
        if (isFree(borrowed) && (longestFree == nullptr || borrowed.lastUse < longestFree->lastUse)) {
            longestFree = &borrowed;
        }
    }
    for (const unsigned keyCode : spareKeys_) {
        if (!borrowed_.contains(keyCode)) {
            return keyCode;
        }
    }
    return longestFree != nullptr ? std::optional(longestFree->keyCode) : std::nullopt;
}

std::optional<unsigned> X11TextTyping::borrowKey(unsigned long keysym) {
    // Only an application that can say it has handled the key may have it: until then the key keeps its character.
    if (!runApplication()) {
        return std::nullopt;
    }
    const std::optional<unsigned> keyCode = keyCodeFor(keysym);
    if (!keyCode) {
        return std::nullopt;
    }
    BorrowedKey& borrowed = borrowed_[*keyCode];
    borrowed.keyCode = *keyCode;
    if (borrowed.keysym != keysym) {
        borrowed.keysym = keysym;
        if (!lendTogether({*keyCode}, {})) {
            return std::nullopt;
        }
    }
    borrowed.lastUse = ++uses_;
    borrowed.due = false;
    scheduleGiveBack(borrowed);
    return keyCode;
}

bool X11TextTyping::lendTogether(const std::vector<unsigned>& keyCodes, const std::vector<int>& heldKeyboards) {
    if (!setKeyCodes(XkbUseCoreKbd, keyCodes, true)) {
        // Whatever they had, they have nothing now.
        for (const unsigned keyCode : keyCodes) {
            giveBack(keyCode);
        }
        return false;
    }
    // A held keyboard is cut off from its master and does not follow its map; at its next key the master takes the
    // keyboard's map again, and an application that reads the map only then would find the keycodes empty.
    for (const int keyboard : heldKeyboards) {
        if (setKeyCodes(static_cast<unsigned>(keyboard), keyCodes, true)) {
            for (const unsigned keyCode : keyCodes) {
                borrowed_.at(keyCode).heldKeyboards.insert(keyboard);
            }
        }
    }
    return true;
}

bool X11TextTyping::setKeyCodes(unsigned device, const std::vector<unsigned>& keyCodes, bool lend) {
    Display* display = connection_.display();
    // Read afresh while no other client is served, so that the keys between these go back as they are now.
    XkbDescPtr now = XkbGetMap(display, XkbKeyTypesMask | XkbKeySymsMask, device);
    if (now == nullptr) {
        return false;
    }
    bool changed = true;
    for (const unsigned keyCode : keyCodes) {
        const auto key = static_cast<int>(keyCode);
        const BorrowedKey& borrowed = borrowed_.at(keyCode);
        const bool holdsOurs = XkbKeyNumGroups(now, key) == 1 && XkbKeyGroupWidth(now, key, 0) == 1 &&
                               XkbKeySymEntry(now, key, 0, 0) == borrowed.keysym;
        if (!lend) {
            // A key the keyboard has of its own since stays.
            if (holdsOurs) {
                now->map->key_sym_map[keyCode].group_info = XkbSetNumGroups(0, 0);
                now->map->key_sym_map[keyCode].width = 0;
            }
            continue;
        }
        // A keyboard of its own may have a key at the keycode the master lacks: that keyboard is left as it is.
        const bool free = device == XkbUseCoreKbd || XkbKeyNumGroups(now, key) == 0 ||
                          borrowed.heldKeyboards.contains(static_cast<int>(device));
        KeySym* symbols = free ? XkbResizeKeySyms(now, key, 1) : nullptr;
        if (symbols == nullptr) {
            changed = false;
            break;
        }
        // One level, so that neither Shift nor Caps Lock changes the character.
        symbols[0] = borrowed.keysym;
        XkbSymMapRec& keyMap = now->map->key_sym_map[keyCode];
        keyMap.kt_index[0] = XkbOneLevelIndex;
        keyMap.group_info = XkbSetNumGroups(0, 1);
        keyMap.width = 1;
    }
    if (changed) {
        const auto [lowest, highest] = std::ranges::minmax(keyCodes);
        XkbMapChangesRec changes{};
        changes.changed = XkbKeySymsMask;
        changes.first_key_sym = static_cast<KeyCode>(lowest);
        changes.num_key_syms = static_cast<unsigned char>(highest - lowest + 1);
        if (lend) {
            ownMapChanges_.push_back(NextRequest(display));
        }
        changed = XkbChangeMap(display, now, &changes) != False;
    }
    XkbFreeKeyboard(now, XkbAllComponentsMask, True);
    return changed;
}

void X11TextTyping::scheduleGiveBack(BorrowedKey& borrowed) {
    if (borrowed.lifetime) {
        borrowed.lifetime->cancel();
    }
    borrowed.lifetime =
        scheduler_.schedule(kBorrowedKeyLifetime, [this, alive = std::weak_ptr(alive_), keyCode = borrowed.keyCode] {
            if (!alive.lock()) {
                return;
            }
            const auto found = borrowed_.find(keyCode);
            if (found == borrowed_.end()) {
                return;
            }
            if (!isFree(found->second)) {
                found->second.due = true;
                return;
            }
            giveBack(keyCode);
            connection_.flush();
        });
}

void X11TextTyping::giveBack(unsigned keyCode) {
    std::array<KeySym, 2> none = {NoSymbol, NoSymbol};
    XChangeKeyboardMapping(connection_.display(), static_cast<int>(keyCode), 2, none.data(), 1);
    const auto found = borrowed_.find(keyCode);
    if (found == borrowed_.end()) {
        return;
    }
    if (found->second.lifetime) {
        found->second.lifetime->cancel();
    }
    if (!found->second.heldKeyboards.empty()) {
        // A keyboard held still, or gone, does not follow the master's change.
        const X11ErrorTrap trap(connection_.display());
        for (const int keyboard : found->second.heldKeyboards) {
            setKeyCodes(static_cast<unsigned>(keyboard), {keyCode}, false);
        }
    }
    borrowed_.erase(found);
}

void X11TextTyping::press(const Key& key) {
    if (key.shifted) {
        postKey_(shiftKey_, true);
    }
    // After Shift, whose press would not end the latch anyway: the next key press does, once it is typed.
    if (key.groupLatch != 0) {
        XkbLatchGroup(connection_.display(), XkbUseCoreKbd, static_cast<unsigned>(key.groupLatch));
    }
    postKey_(key.keyCode, true);
    postKey_(key.keyCode, false);
    if (key.shifted) {
        postKey_(shiftKey_, false);
    }
}

void X11TextTyping::endRun() {
    if (uses_ > askedUpTo_) {
        // Right after the keys, before any other client is served: the question reaches the application behind them.
        const std::uint64_t upTo = uses_;
        askedUpTo_ = upTo;
        questions_.push_back(Question{upTo, std::nullopt});
        ping_.ask(**runApplication_, [this, alive = std::weak_ptr(alive_), upTo](bool inTime) {
            if (alive.lock()) {
                answered(upTo, inTime);
            }
        });
    }
    inRun_ = false;
    runState_.reset();
    runApplication_.reset();
}

void X11TextTyping::whenHandled(std::function<void(bool handled)> handled) {
    if (handledUpTo_ >= uses_) {
        handled(true);
        return;
    }
    waiters_.push_back(Waiter{uses_, unanswered_, std::move(handled)});
}

void X11TextTyping::answered(std::uint64_t upTo, bool inTime) {
    for (Question& question : questions_) {
        if (question.upTo == upTo) {
            question.answered = inTime;
        }
    }
    std::vector<std::pair<std::function<void(bool)>, bool>> ready;
    while (!questions_.empty() && questions_.front().answered) {
        handledUpTo_ = questions_.front().upTo;
        unanswered_ += *questions_.front().answered ? 0 : 1;
        questions_.pop_front();
        // Each waiter hears of the questions up to its own keys: a later one unanswered is not its keys' fault.
        const auto done =
            std::ranges::partition(waiters_, [this](const Waiter& waiter) { return waiter.upTo > handledUpTo_; });
        for (Waiter& waiter : done) {
            ready.emplace_back(std::move(waiter.handled), unanswered_ == waiter.unansweredBefore);
        }
        waiters_.erase(done.begin(), done.end());
    }
    // First, so that a run waiting for the application to take its keycodes in types on them before they go back.
    const std::weak_ptr alive(alive_);
    for (auto& [handled, inTime] : ready) {
        handled(inTime);
    }
    if (!alive.lock()) {
        return;
    }
    bool gaveBack = false;
    for (auto lent = borrowed_.begin(); lent != borrowed_.end();) {
        const auto next = std::next(lent);
        if (lent->second.due && isFree(lent->second)) {
            giveBack(lent->first);
            gaveBack = true;
        }
        lent = next;
    }
    if (gaveBack) {
        connection_.flush();
    }
}

}  // namespace orv
