#pragma once

namespace orv::test {

// Once a case has run for longer than ORV_TEST_HANG_SECONDS, prints where each of the program's threads waits,
// ends the processes it started and ends the program. A case that hangs on another process (an X server, a bus,
// an application) is otherwise only a timeout in the test runner's log, with nothing to tell where it waited.
// Without the variable nothing is watched, as when a developer runs a test program by hand.
void reportHungCases();

}  // namespace orv::test
