#pragma once

#include "Notice/MicroFeedbackPayload.hpp"

namespace orv {

// Where the manual fix commands show their short notices; the notice presenter decides by the payload's gate
// whether it appears.
class ManualFixNoticeShowing {
public:
    virtual ~ManualFixNoticeShowing() = default;
    virtual void show(const MicroFeedbackPayload& payload) = 0;
};

}  // namespace orv
