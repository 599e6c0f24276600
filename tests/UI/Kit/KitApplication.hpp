#pragma once

namespace orv {

class LocalizedBundle;

// The one application object the widget tests need, created on first use on the offscreen platform.
void ensureKitApplication();

// The program's English texts, whatever language the process environment names.
const LocalizedBundle& englishTexts();

}  // namespace orv
