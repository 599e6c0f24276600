#pragma once

#include "Platform/X11/RandrSession.hpp"
#include "Platform/X11/X11Connection.hpp"

#include <vector>

namespace orv {

// The screen's outputs through the RandR extension (1.2 or later) of the program's X connection: read, their
// CRTCs' gamma ramps and modes set, and their changes heard from the server's screen-change events. Without
// the extension there are no outputs and nothing can be set. Main thread only; the connection outlives it.
class X11Randr final : public RandrSession {
public:
    explicit X11Randr(X11Connection& connection);
    X11Randr(const X11Randr&) = delete;
    X11Randr& operator=(const X11Randr&) = delete;

    std::vector<RandrOutput> outputs() override;
    std::optional<GammaRamps> gamma(RandrXid crtc) override;
    bool setGamma(RandrXid crtc, const GammaRamps& ramps) override;
    bool setMode(const RandrOutput& output, RandrXid mode) override;
    Subscription observeChanges(std::function<void()> changed) override;

private:
    X11Connection& connection_;
    bool available_ = false;
    Signal<> changed_;
    std::vector<Subscription> events_;
};

}  // namespace orv
