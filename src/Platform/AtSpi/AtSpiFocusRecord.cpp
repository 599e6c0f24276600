#include "Platform/AtSpi/AtSpiFocusRecord.hpp"

namespace orv {

AtSpiFocusAnswer AtSpiFocusRecord::focusIn(ProcessId process) {
    std::lock_guard lock(mutex_);
    if (status_ == PasswordFieldRecognition::recognised && known_ != process && wanted_ != process) {
        wanted_ = process;
        wantLookup_();
    }
    if (status_ != PasswordFieldRecognition::recognised) {
        return {};
    }
    if (known_ != process) {
        return {.known = false, .focused = std::nullopt};
    }
    return {.known = true, .focused = focused_};
}

bool AtSpiFocusRecord::isFollowing() const {
    std::lock_guard lock(mutex_);
    return status_ == PasswordFieldRecognition::recognised;
}

PasswordFieldRecognition AtSpiFocusRecord::recognition() const {
    std::lock_guard lock(mutex_);
    return status_;
}

void AtSpiFocusRecord::startedFollowing() {
    std::lock_guard lock(mutex_);
    status_ = PasswordFieldRecognition::recognised;
}

void AtSpiFocusRecord::stoppedFollowing(PasswordFieldRecognition why) {
    std::lock_guard lock(mutex_);
    status_ = why;
}

void AtSpiFocusRecord::focusMoved(ProcessId process, bool isPasswordText) {
    std::lock_guard lock(mutex_);
    know(process, isPasswordText);
}

void AtSpiFocusRecord::focusLeft() {
    std::lock_guard lock(mutex_);
    focused_.reset();
}

void AtSpiFocusRecord::focusUnknown() {
    std::lock_guard lock(mutex_);
    known_.reset();
    focused_.reset();
}

std::optional<ProcessId> AtSpiFocusRecord::wantedLookup() const {
    std::lock_guard lock(mutex_);
    return wanted_;
}

void AtSpiFocusRecord::lookedUp(ProcessId process, std::optional<bool> focusedIsPasswordText) {
    std::lock_guard lock(mutex_);
    know(process, focusedIsPasswordText);
}

void AtSpiFocusRecord::lookupFailed(ProcessId process) {
    std::lock_guard lock(mutex_);
    if (wanted_ == process) {
        wanted_.reset();
    }
}

void AtSpiFocusRecord::know(ProcessId process, std::optional<bool> focusedIsPasswordText) {
    known_ = process;
    focused_.reset();
    if (focusedIsPasswordText) {
        focused_ = AtSpiFocusedObject{++lastSerial_, *focusedIsPasswordText};
    }
    if (wanted_ == process) {
        wanted_.reset();
    }
}

}  // namespace orv
