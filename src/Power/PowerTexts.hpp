#pragma once

#include "Power/ChargerAdvice.hpp"
#include "Power/PowerSnapshot.hpp"
#include "Settings/InterfaceBundle.hpp"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace orv::PowerTexts {

// The texts are looked up in the interface language. Decimal numbers take the caller's locale separator
// ("." or ","), which the view knows from its own locale.

std::string title(ChargerAdviceStatus status, const LocalizedBundle& texts);
std::string badgeLabel(ChargerAdviceStatus status, const LocalizedBundle& texts);
std::string detail(const ChargerAdvice& advice, const LocalizedBundle& texts);

// The system symbol for menus and panels: a bolt while on charge, else the nearest of five levels (the empty one
// without a charge reading).
std::string batterySymbolName(const PowerSnapshot& snapshot);

// "45 min", "2 h", "2 h 5 min"; absent or negative minutes are still being worked out.
std::string timeText(std::optional<int> minutes, const LocalizedBundle& texts);
// "36.0 W", or an em dash when there is no reading.
std::string wattsText(std::optional<double> watts, const LocalizedBundle& texts, std::string_view decimalSeparator);
// "52 Wh · 4382 mAh".
std::string energyText(int milliampHours, double wattHours, const LocalizedBundle& texts,
                       std::string_view decimalSeparator);

// Fixed decimals whatever the process's C locale, with the caller's separator; an em dash when it cannot be
// written.
std::string decimal(double value, int decimals, std::string_view separator);
// Each "%d" of a format from a string table takes the next number. The format is never handed to printf, so
// a translation with a stray conversion cannot read past the numbers.
std::string filled(std::string_view format, std::initializer_list<int> numbers);

}  // namespace orv::PowerTexts
