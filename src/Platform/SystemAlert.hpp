#pragma once

namespace orv {

// The system's alert sound, for a command that cannot be carried out now.
class SystemAlert {
public:
    virtual ~SystemAlert() = default;

    virtual void beep() = 0;
};

}  // namespace orv
