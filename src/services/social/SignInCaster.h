/*
 * Holds three sign-in counters that start at zero and are zeroed together on logout, so no count
 * carries over to the next session; the one-argument siUpdate replaces the day count alone.
 */
#pragma once
#include <cstdint>

namespace game {

// The sign-in counters: a stand-alone holder.
class SignInCaster {
public:
    std::int32_t SignInDay() const { return DaySignInDays; }
    std::int32_t SignInMonth() const { return MonthSignInDays; }
    std::int32_t ReSignInMonth() const { return MonthReSignInDays; }
    void siUpdate(std::int32_t days) { DaySignInDays = days; }
    void siUpdate(std::int32_t HsValue, std::int32_t Canrevalue, bool broadEvent);
    void siLogOut() { DaySignInDays = MonthSignInDays = MonthReSignInDays = 0; }

private:
    std::int32_t DaySignInDays = 0, MonthSignInDays = 0, MonthReSignInDays = 0;
};

}  // namespace game
