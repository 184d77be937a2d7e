#pragma once
#include <string>

namespace game {

// One equipment purchase or renewal at a time: a second press while the first waits for its answer
// sends nothing. The wait ends with the next equipment update or after the response wait time.
struct EquipBuyGuard {
    static bool pending(const std::string& shopno);
    static void begin(const std::string& shopno);
    static void end();
};

}  // namespace game
