#pragma once

#include <functional>

class QObject;
class QSequentialAnimationGroup;

namespace orv {

// Whether the statistics cards and charts show their final state at once: the desktop's own animation
// setting, as Qt reads it from the platform's theme (off where the theme turns interface effects off, and
// where a program such as the render tool turns them off for itself).
bool reducesMotion();

// A progress from 0 to 1 that eases out after a delay, played each time a view comes on screen. Under reduced
// motion it is 1 at once. The animation belongs to the owner and reports every value to `changed`.
class AppearProgress {
public:
    AppearProgress(QObject* owner, int delayMilliseconds, int durationMilliseconds,
                   std::function<void(double)> changed);
    // The animation reports to this very object.
    AppearProgress(const AppearProgress&) = delete;
    AppearProgress& operator=(const AppearProgress&) = delete;

    void play();

private:
    QSequentialAnimationGroup* animation_;
    std::function<void(double)> changed_;
};

}  // namespace orv
