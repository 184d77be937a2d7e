#include "screens/garage/EquipBuyGuard.h"

#include <optional>

#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "engine/Clock.h"

namespace game {
namespace {

struct Pending {
    std::string shopno;
    double since = 0;
};
std::optional<Pending> waiting;

}  // namespace

bool EquipBuyGuard::pending(const std::string& shopno) {
    if (!waiting || waiting->shopno != shopno) return false;
    const double wait = DataAccessor::instance().configGetData()->dtcGetWaitResponseTime();
    if (engine::Clock::main().unscaledTime() - waiting->since < wait) return true;
    waiting.reset();
    return false;
}

void EquipBuyGuard::begin(const std::string& shopno) {
    waiting = Pending{shopno, engine::Clock::main().unscaledTime()};
}

void EquipBuyGuard::end() {
    waiting.reset();
}

}  // namespace game
