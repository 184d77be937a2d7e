#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

// Avatar states and touch points of the animated avatar, and its facial states.
enum class AnimState : std::int32_t { IDLE = 0, WELCOME = 1, WIN = 2, LOSE = 3 };
enum class TouchState : std::int32_t { TOUCH_END = -1, TOUCH_NONE = 0, TOUCH_HEAD = 1, TOUCH_BODY = 2 };
enum class MorphState : std::int32_t {
    NONE = 0,
    emote_common1 = 1,
    emote_common2 = 2,
    emote_happy = 3,
    emote_unhappy = 4,
    emote_cry = 5,
    emote_sleep = 6,
    emote_dizzy = 7,
    emote_show1 = 8,
};

struct EmoteInfo {
    EmoteInfo(std::string emoteKey, std::int32_t weight, std::string soundKey, bool loop)
        : emoteKey(std::move(emoteKey)), weight(weight), soundKey(std::move(soundKey)), loop(loop) {}

    std::string emoteKey;  // facial animation name
    std::int32_t weight;   // chance out of EmoteBaseWeight
    std::string soundKey;
    bool loop;
};

// Emote animations by animation key. The lists are shared by every instance: a load replaces the list
// of each key it reads and leaves the others.
class DataAnimation : public JsonDataObjBase {
public:
    static constexpr std::int32_t EmoteBaseWeight = 1000;
    static constexpr std::string_view speicalPrefix = "baby@";
    static const std::map<AnimState, std::string> ANIMATION_ID_TO_KEY;
    static const std::map<TouchState, std::string> TOUCH_ID_TO_KEY;

    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    static std::string mamGetSpecialId(std::string_view id) {
        return std::string(speicalPrefix) + std::string(id);
    }
    // The facial state named `id` (with every prefix occurrence removed when `addedPrefix`).
    static MorphState mamGetEnumValue(std::string_view id, bool addedPrefix);

    static std::string anmGetSoundKey(AnimState animationId, std::string_view emoteId);
    static std::string anmGetSoundKey(std::string_view animationKey, std::string_view emoteId);
    static void anmGetEmoteIdByAnimationId(AnimState animationId, std::string& emoteId, std::string& soundKey,
                                           bool& loop);
    static void anmGetEmoteIdByAnimationKey(std::string_view animationKey, std::string& emoteId,
                                            std::string& soundKey, bool& loop);
    static MorphState anmGetEmoteIdByTouchId(TouchState touchId);

    static const RowMap<std::vector<EmoteInfo>>& animationInfos() { return animationInfos_(); }

private:
    static RowMap<std::vector<EmoteInfo>>& animationInfos_();
};

}  // namespace game
