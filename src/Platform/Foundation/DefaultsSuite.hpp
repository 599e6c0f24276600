#pragma once

#include "Platform/Foundation/UserDefaults.hpp"

namespace orv {

// The defaults of another program's domain, opened by its suite name, as that program reads them.
class DefaultsSuite {
public:
    virtual ~DefaultsSuite() = default;

    // None when the domain cannot be opened.
    virtual UserDefaults* defaults() = 0;
    // Makes what was written here what the domain's owner reads when it next reads.
    virtual void synchronize() = 0;
};

}  // namespace orv
