#pragma once

#include <string>
#include <vector>

namespace orv {

// Starts the program, looked up on PATH, with these arguments as its argv and no shell, detached: it outlives
// the caller and nobody waits for it. False when it could not be started.
bool startDetachedProgram(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace orv
