#include "Settings/PluralNouns.hpp"

#include "Settings/UILocale.hpp"
#include "Support/Unicode.hpp"

#include <cstdlib>

namespace orv::PluralNouns {
namespace {

struct Forms {
    std::string_view englishOne;
    std::string_view englishOther;
    std::string_view russianOne;
    std::string_view russianFew;
    std::string_view russianMany;
};

std::string_view formFor(std::int64_t count, bool russianUI, const Forms& forms) {
    if (takesOneForm(count, russianUI)) {
        return russianUI ? forms.russianOne : forms.englishOne;
    }
    if (!russianUI) {
        return forms.englishOther;
    }
    const std::int64_t lastDigit = std::abs(count % 10);
    const std::int64_t lastTwoDigits = std::abs(count % 100);
    if (lastDigit >= 2 && lastDigit <= 4 && (lastTwoDigits < 12 || lastTwoDigits > 14)) {
        return forms.russianFew;
    }
    return forms.russianMany;
}

}  // namespace

bool takesOneForm(std::int64_t count, bool russianUI) {
    if (!russianUI) {
        return count == 1;
    }
    // Signs are dropped from the remainders, not from the count: the magnitude of the smallest 64-bit
    // count does not fit.
    return std::abs(count % 10) == 1 && std::abs(count % 100) != 11;
}

bool isRussianUI(const UserDefaults& defaults, const SystemLanguages& system) {
    return unicode::lowercased(UILocale::current(defaults, system)).starts_with("ru");
}

std::string_view characters(std::int64_t count, bool russianUI) {
    return formFor(count, russianUI, {"char", "chars", "символ", "символа", "символов"});
}

std::string_view bytes(std::int64_t count, bool russianUI) {
    return formFor(count, russianUI, {"byte", "bytes", "байт", "байта", "байт"});
}

std::string_view apps(std::int64_t count, bool russianUI) {
    return formFor(count, russianUI, {"app", "apps", "приложение", "приложения", "приложений"});
}

std::string_view fixes(std::int64_t count, bool russianUI) {
    return formFor(count, russianUI, {"fix", "fixes", "исправление", "исправления", "исправлений"});
}

std::string_view savedKeystrokes(std::int64_t count, bool russianUI) {
    return formFor(count, russianUI,
                   {"saved key", "saved keys", "сохранённая клавиша", "сохранённые клавиши", "сохранённых клавиш"});
}

std::string_view entries(std::int64_t count, bool russianUI) {
    return formFor(count, russianUI, {"entry", "entries", "запись", "записи", "записей"});
}

std::string_view pairs(std::int64_t count, bool russianUI) {
    return formFor(count, russianUI, {"pair", "pairs", "пара", "пары", "пар"});
}

std::string_view daysAgo(std::int64_t count, bool russianUI) {
    return formFor(count, russianUI, {"day", "days", "день", "дня", "дней"});
}

std::string_view weeksAgo(std::int64_t count, bool russianUI) {
    return formFor(count, russianUI, {"week", "weeks", "неделю", "недели", "недель"});
}

}  // namespace orv::PluralNouns
