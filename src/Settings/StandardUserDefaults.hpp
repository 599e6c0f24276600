#pragma once

#include "Platform/Foundation/UserDefaults.hpp"

namespace orv {

// The program's own defaults domain, opened on first use and kept for the life of the process.
UserDefaults& standardUserDefaults();

}  // namespace orv
