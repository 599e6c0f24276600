#pragma once

#include "Settings/InterfaceBundle.hpp"

#include <string>

namespace orv {

// What the statistics screens write their texts in: the words and dates of the interface language, and the
// decimal separator of the user's region.
struct StatisticsLocale {
    const LocalizedBundle& texts;
    // The interface language's locale ("ru", "en_GB.UTF-8"): dates and the plural forms of counts follow it.
    std::string interfaceLocale;
    std::string decimalSeparator = ".";
    // Between the thousands of a whole count ("1,204"; a no-break space in Russian).
    std::string groupSeparator = ",";

    bool isRussian() const;
};

}  // namespace orv
