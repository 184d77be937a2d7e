#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/ObjectCache.h"
#include "engine/Ref.h"

namespace engine::ui {
class Text;
}

namespace game {

// One currency-change notice waiting for its delay: the pooled cell, the change, its currency and the
// balance label it moves.
struct CostNoticeData {
    engine::Ref<ObjectCache> cn;
    std::int64_t changeVal = 0;
    std::string type;
    engine::Ref<engine::ui::Text> txt;
};

// What a currency's label shows while the queued notices are still to play: the balance without the
// queued changes of that currency (another currency's notices do not move this label).
std::int64_t balanceBeforeQueued(std::int64_t balance, const std::string& key,
                                 const std::vector<CostNoticeData>& queue);

// The notice's text: a gain with its sign.
std::string costNoticeText(std::int64_t change);

}  // namespace game
