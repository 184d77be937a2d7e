/*
 * Fills a small pooled cell with a picture, a name and a whole-number score, and sets its scale
 * back to one on init and on enable.
 */
#include "screens/results/RankInItem2.h"

#include <cctype>

#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/social_activity/RankOrder.h"
#include "screens/results/RankIcons.h"

namespace game {

void RankInItem2::objInit(const std::string& key) {
    ObjectCache::objInit(key);
    objEnable();
}

void RankInItem2::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void RankInItem2::itemRefresh(const std::string& country, const std::string& name, const std::string& value) {
    // The empty test keeps front() off an empty string, and the cast keeps isdigit defined for
    // bytes above 127. An empty country counts as a flag.
    const bool legion = !country.empty() && std::isdigit(static_cast<unsigned char>(country.front()));
    rank_icons::loadRankIcon(RankInCountryImg, legion, country);
    if (auto* label = RankInNameTx.get()) {
        // Rich text is off so that markup typed into a name shows as plain characters.
        label->setSupportRichText(false);
        label->setText(name);
    }
    if (auto* label = RankInScoreTx.get())
        label->setText(std::to_string(protocol::RankOrder::integerPart(value)));
}

void RankInItem2::describe(engine::TypeBuilder<RankInItem2>& t) {
    t.field("RankInCountryImg", &RankInItem2::RankInCountryImg)
        .field("RankInNameTx", &RankInItem2::RankInNameTx)
        .field("RankInScoreTx", &RankInItem2::RankInScoreTx);
}

}  // namespace game
