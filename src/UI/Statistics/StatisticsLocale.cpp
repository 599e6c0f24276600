#include "UI/Statistics/StatisticsLocale.hpp"

#include "Support/Unicode.hpp"

namespace orv {

// The rule the count nouns follow everywhere else in the program.
bool StatisticsLocale::isRussian() const {
    return unicode::lowercased(interfaceLocale).starts_with("ru");
}

}  // namespace orv
