/*
 * Turns ranking data such as photo keys, country codes, VIP levels, reward ids and scores into the
 * sprites and texts of the ranking screens. loadRankIcon works through callbacks that end in
 * setSprite, while showVip sets its sprite directly. showRewardCount builds on rewardLook;
 * placeReward and scoreIcon only look up an id or a name and leave the display to the caller.
 */
#include "screens/results/RankIcons.h"

#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataReward.h"
#include "data/DataScore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "helpers/HelperRewards.h"
#include "helpers/HelperStanding.h"
#include "helpers/TankUtils.h"
#include "screens/garage/GarageIcons.h"

namespace game::rank_icons {
namespace {

// A missing sprite leaves the image untouched, neither cleared nor enabled.
void setSprite(const engine::Ref<engine::ui::Image>& image, const TankUtils::SpritePtr& sprite) {
    auto* img = image.get();
    if (!img || !sprite) return;
    img->setSprite(sprite->name);
    img->setEnabled(true);
}

}  // namespace

std::string legionIconName(const std::optional<std::string>& photo) {
    // The optional is tested first because the other two tests read its value. A missing key
    // therefore gives "1", just as "0" does.
    if (!photo || *photo == "0" || !plainAssetName(*photo)) return "1";
    return *photo;
}

void loadRankIcon(const engine::Ref<engine::ui::Image>& image, bool legion,
                  const std::optional<std::string>& code) {
    // The callbacks capture copies of the reference and the name, so they do not depend on the
    // caller's arguments still existing when they run.
    engine::Ref<engine::ui::Image> target = image;
    if (!legion) {
        TankUtils::tkuLoadFlag(code,
                               [target](const TankUtils::SpritePtr& sprite) { setSprite(target, sprite); });
        return;
    }
    const std::string name = legionIconName(code);
    TankUtils::tkuGetSpriteHolderRes(
        "icon_legion", name,
        [target, name](const TankUtils::SpritePtr& sprite) {
            // When the default emblem itself was asked for, there is nothing left to fall back to:
            // the gap is logged and the chain ends. Any other missing emblem gets one more load,
            // for "1".
            if (sprite || name == "1") {
                if (!sprite) logOnce("missing icon: icon_legion/1");
                return setSprite(target, sprite);
            }
            TankUtils::tkuGetSpriteHolderRes(
                "icon_legion", "1",
                [target](const TankUtils::SpritePtr& fallback) { setSprite(target, fallback); }, false);
        },
        false);
}

void showVip(const engine::Ref<engine::ui::Image>& image, std::int32_t vip) {
    auto* img = image.get();
    if (!img) return;
    // Levels below 1 skip the lookup. A level without a sprite ends the same way, with the whole
    // object hidden rather than just the image.
    const auto sprite = vip >= 1 ? HelperStanding::GetVipSmallIconSprite(vip) : nullptr;
    img->gameObject()->SetActive(sprite != nullptr);
    if (sprite) img->setSprite(sprite->name);
}

RewardLook rewardLook(const std::string& rewardId, const std::optional<std::string>& onlyType) {
    RewardLook look;
    auto rewards = DataAccessor::instance().rwdGetData();
    // An empty id or absent reward data returns the initial look: the default bundle with no icon
    // and no text.
    if (rewardId.empty() || !rewards) return look;
    for (const auto& line : rewards->drbGetReward(rewardId)) {
        if (onlyType && line.type != *onlyType) continue;
        // Each matching line writes into the same look, so a later line replaces what an earlier
        // one set.
        HelperRewards::GetUnKnowIdResourceAndDes(line.type, line.count, line.lift, look.bundle, look.icon,
                                                 look.des);
    }
    return look;
}

std::string placeReward(const std::string& type, std::int32_t place) {
    const auto config = DataAccessor::instance().configGetData();
    return HelperStanding::IsLegionRank(type) ? config->dtcGetLegionRankBaseRewardData(type, place)
                                              : config->dtcGetRankBaseRewardData(type, place);
}

bool showRewardCount(const engine::Ref<engine::ui::Text>& count, const engine::Ref<engine::ui::Image>& icon,
                     const std::string& rewardId, const std::optional<std::string>& onlyType) {
    const auto look = rewardLook(rewardId, onlyType);
    const std::string des = look.des.value_or("");
    auto* text = count.get();
    // The empty test also guards the substr below, which would throw on an empty string. Nothing
    // has been changed yet when this returns false.
    if (des.empty() || !text) return false;
    // Drops the first character whatever it is: "x50" is shown as "50".
    text->setText(des.substr(1));
    text->setEnabled(true);
    loadIcon(icon, look.bundle, look.icon.value_or(""));
    return true;
}

std::string scoreIcon(std::int32_t score, std::int32_t calllv, const std::string& challenger) {
    auto scores = DataAccessor::instance().scoGetData();
    if (!scores) return {};
    // Reaching the top minimum is not enough. With a minimum of 3000, a score of 3000 and calllv 1
    // gives the challenger icon, while calllv 0 goes on to the ordinary band lookup.
    if (const auto king = scores->KingScoreGet(); king && score >= king->scoreMin && calllv >= 1)
        return challenger;
    const std::string id = scores->ScoreSelect(score);
    // An empty id means that no band matched, so the second lookup is skipped and the result is an
    // empty name.
    const auto band = id.empty() ? nullptr : scores->ScoreGet(id);
    return band ? band->scoreIcon : std::string();
}

}  // namespace game::rank_icons
