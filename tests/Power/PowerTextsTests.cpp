#include "Power/PowerTexts.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

using Status = ChargerAdviceStatus;

class PowerTextsTest : public testing::Test {
protected:
    const LocalizedBundle& in(const char* language) {
        defaults.set("uiLanguage", language);
        return texts;
    }

    InMemoryUserDefaults defaults;
    LocalizedBundle texts{Bundle::main(), defaults, [] { return SystemLanguages{}; }};
};

TEST_F(PowerTextsTest, TitlesAndBadgesInBothLanguages) {
    struct Case {
        Status status;
        const char* title;
        const char* badge;
        const char* russianTitle;
        const char* russianBadge;
    };
    const Case cases[] = {
        {Status::noBattery, "No battery detected", "Desktop", "Аккумулятор не найден", "Настольный"},
        {Status::noCharger, "No charger connected", "Battery", "Зарядка не подключена", "Аккумулятор"},
        {Status::wattageUnknown, "Adapter wattage unknown", "Unknown", "Мощность адаптера неизвестна", "Неизвестно"},
        {Status::adapterOK, "Adapter power OK", "OK", "Мощности адаптера достаточно", "В норме"},
        {Status::lowWattage, "Low-wattage adapter", "Needs stronger adapter", "Маломощный адаптер",
         "Нужен адаптер мощнее"},
        {Status::reservePower, "Reserve power", "Needs stronger adapter", "Резервное питание", "Нужен адаптер мощнее"},
        {Status::chargingPaused, "Charging paused", "Paused", "Зарядка приостановлена", "Пауза"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PowerTexts::title(c.status, in("en")), c.title);
        EXPECT_EQ(PowerTexts::badgeLabel(c.status, in("en")), c.badge);
        EXPECT_EQ(PowerTexts::title(c.status, in("ru")), c.russianTitle);
        EXPECT_EQ(PowerTexts::badgeLabel(c.status, in("ru")), c.russianBadge);
    }
}

TEST_F(PowerTextsTest, DetailsCarryTheAdvicesWattsInBothLanguages) {
    struct Case {
        ChargerAdvice advice;
        const char* english;
        const char* russian;
    };
    const Case cases[] = {
        {{.status = Status::noBattery},
         "This Mac has no internal battery to protect.",
         "У этого Mac нет встроенного аккумулятора, который нужно беречь."},
        {{.status = Status::noCharger},
         "This Mac is running on battery. Connect a charger to see adapter wattage.",
         "Этот Mac работает от аккумулятора. Подключите зарядку, чтобы увидеть мощность адаптера."},
        {{.status = Status::wattageUnknown},
         "macOS did not report charger wattage. Check System Information > Power if charging looks wrong.",
         "macOS не сообщила мощность зарядки. Если зарядка идёт не так, проверьте «Информация о системе» > "
         "«Питание»."},
        {{.status = Status::adapterOK, .adapterWatts = 67, .minimumWatts = 67, .fastChargeWatts = 96},
         "This adapter meets the recommended minimum. Fast charging on this Mac needs 96 W or more.",
         "Этот адаптер отвечает рекомендуемому минимуму. Для быстрой зарядки этого Mac нужно не меньше 96 Вт."},
        {{.status = Status::adapterOK, .adapterWatts = 100, .minimumWatts = 67, .fastChargeWatts = 96},
         "This adapter meets Apple's recommended minimum for this Mac.",
         "Этот адаптер отвечает минимуму, который Apple рекомендует для этого Mac."},
        {{.status = Status::adapterOK, .adapterWatts = 30},
         "This adapter meets Apple's recommended minimum for this Mac.",
         "Этот адаптер отвечает минимуму, который Apple рекомендует для этого Mac."},
        {{.status = Status::lowWattage, .adapterWatts = 30, .minimumWatts = 67},
         "30 W is below the 67 W recommended minimum for this Mac. It may charge slowly or drain the battery under "
         "load.",
         "30 Вт — меньше рекомендуемого для этого Mac минимума в 67 Вт. Зарядка может идти медленно, а под нагрузкой "
         "аккумулятор может разряжаться."},
        {{.status = Status::lowWattage, .adapterWatts = 30},
         "This power source may be too small for this Mac under load.",
         "Под нагрузкой этого источника питания может не хватить для этого Mac."},
        {{.status = Status::reservePower, .adapterWatts = 30, .minimumWatts = 67},
         "This source can run the Mac, but does not have enough headroom to charge normally. Long sessions can keep "
         "the battery cycling while plugged in; use at least 67 W.",
         "Этот источник может питать Mac, но ему не хватает запаса, чтобы нормально заряжать аккумулятор. При долгой "
         "работе аккумулятор может то разряжаться, то заряжаться даже при подключённом питании; используйте не "
         "меньше 67 Вт."},
        {{.status = Status::reservePower, .adapterWatts = 30},
         "This source can run the Mac, but does not have enough headroom to charge normally.",
         "Этот источник может питать Mac, но ему не хватает запаса, чтобы нормально заряжать аккумулятор."},
        {{.status = Status::chargingPaused, .adapterWatts = 67},
         "macOS may pause charging to protect battery health, or because current load is higher than adapter "
         "headroom.",
         "macOS может приостановить зарядку, чтобы беречь аккумулятор, или потому что нагрузка сейчас больше запаса "
         "мощности адаптера."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PowerTexts::detail(c.advice, in("en")), c.english);
        EXPECT_EQ(PowerTexts::detail(c.advice, in("ru")), c.russian);
    }
}

TEST(PowerSymbols, BoltOnChargeElseTheNearestLevel) {
    struct Case {
        ChargeState state;
        std::optional<std::int64_t> percentage;
        const char* symbol;
    };
    const Case cases[] = {
        {ChargeState::discharging, -5, "battery.0"},    {ChargeState::discharging, 10, "battery.0"},
        {ChargeState::discharging, 11, "battery.25"},   {ChargeState::discharging, 35, "battery.25"},
        {ChargeState::discharging, 36, "battery.50"},   {ChargeState::discharging, 60, "battery.50"},
        {ChargeState::discharging, 61, "battery.75"},   {ChargeState::discharging, 85, "battery.75"},
        {ChargeState::discharging, 86, "battery.100"},  {ChargeState::acIdle, 100, "battery.100"},
        {ChargeState::unknown, 0, "battery.0"},         {ChargeState::charged, 40, "battery.100.bolt"},
        {ChargeState::charging, 3, "battery.100.bolt"}, {ChargeState::discharging, std::nullopt, "battery.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PowerTexts::batterySymbolName({.percentage = c.percentage, .state = c.state}), c.symbol)
            << c.percentage.value_or(-1);
    }
}

TEST_F(PowerTextsTest, TimesInBothLanguages) {
    struct Case {
        std::optional<int> minutes;
        const char* english;
        const char* russian;
    };
    const Case cases[] = {
        {std::nullopt, "Calculating…", "Вычисляется…"},
        {-1, "Calculating…", "Вычисляется…"},
        {0, "0 min", "0 мин"},
        {45, "45 min", "45 мин"},
        {59, "59 min", "59 мин"},
        {60, "1 h", "1 ч"},
        {61, "1 h 1 min", "1 ч 1 мин"},
        {125, "2 h 5 min", "2 ч 5 мин"},
        {2879, "47 h 59 min", "47 ч 59 мин"},
        {100020, "1667 h", "1667 ч"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PowerTexts::timeText(c.minutes, in("en")), c.english);
        EXPECT_EQ(PowerTexts::timeText(c.minutes, in("ru")), c.russian);
    }
}

TEST_F(PowerTextsTest, WattsAndEnergyWithTheLocalesSeparator) {
    struct Case {
        std::optional<double> watts;
        const char* english;
        const char* russian;
    };
    const Case cases[] = {
        {36, "36.0 W", "36,0 Вт"},       {0.04, "0.0 W", "0,0 Вт"}, {12.25, "12.2 W", "12,2 Вт"},
        {199.96, "200.0 W", "200,0 Вт"}, {std::nullopt, "—", "—"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PowerTexts::wattsText(c.watts, in("en"), "."), c.english);
        EXPECT_EQ(PowerTexts::wattsText(c.watts, in("ru"), ","), c.russian);
    }
    EXPECT_EQ(PowerTexts::energyText(4382, 52.3, in("en"), "."), "52 Wh · 4382 mAh");
    EXPECT_EQ(PowerTexts::energyText(4382, 52.5, in("en"), "."), "52 Wh · 4382 mAh");
    EXPECT_EQ(PowerTexts::energyText(12000, 1234.6, in("ru"), ","), "1235 Вт·ч · 12000 мА·ч");
}

}  // namespace
}  // namespace orv
