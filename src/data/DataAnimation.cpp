/*
 * Holds weighted lists of facial animations by animation key and draws from them at random.
 * jsdInit fills one table shared by all instances; the static getters turn an AnimState or
 * TouchState into a key, find the list and let pick choose an entry. The two kinds of draw differ
 * in their result: the animation getters return names through output arguments, and the touch
 * getter converts the name to a MorphState.
 */
#include "data/DataAnimation.h"

#include <fmt/format.h>
#include <boost/json.hpp>

#include "base/Errors.h"
#include "data/JsonRow.h"
#include "engine/Random.h"

namespace json = boost::json;

namespace game {

namespace {

std::int32_t draw() {
    return engine::Random::current().between(1, DataAnimation::EmoteBaseWeight);
}

// The entry whose running weight first reaches the draw, or null when the weights fall short.
const EmoteInfo* pick(const std::vector<EmoteInfo>& list) {
    const std::int32_t r = draw();
    std::int32_t total = 0;
    for (const auto& e : list) {
        total += e.weight;
        if (total >= r) return &e;
    }
    return nullptr;
}

constexpr std::pair<std::string_view, MorphState> kMorphNames[] = {
    {"NONE", MorphState::NONE},
    {"emote_common1", MorphState::emote_common1},
    {"emote_common2", MorphState::emote_common2},
    {"emote_happy", MorphState::emote_happy},
    {"emote_unhappy", MorphState::emote_unhappy},
    {"emote_cry", MorphState::emote_cry},
    {"emote_sleep", MorphState::emote_sleep},
    {"emote_dizzy", MorphState::emote_dizzy},
    {"emote_show1", MorphState::emote_show1},
};

}  // namespace

const std::map<AnimState, std::string> DataAnimation::ANIMATION_ID_TO_KEY = {
    {AnimState::IDLE, "baby@idle"},
    {AnimState::WELCOME, "baby@welcome"},
    {AnimState::WIN, "baby@win"},
    {AnimState::LOSE, "baby@lose"},
};

const std::map<TouchState, std::string> DataAnimation::TOUCH_ID_TO_KEY = {
    {TouchState::TOUCH_HEAD, "baby@touch_head"},
    {TouchState::TOUCH_BODY, "baby@touch_body"},
};

// The table is created on the first call, so it exists whenever a load or a getter first needs it.
RowMap<std::vector<EmoteInfo>>& DataAnimation::animationInfos_() {
    static RowMap<std::vector<EmoteInfo>> infos{"animation table"};
    return infos;
}

// A load replaces the whole table (the rows live in one process-wide map); a failed load keeps the old one.
void DataAnimation::jsdInit(std::string_view key, const json::object& jsd) {
    // Built aside and moved in at the end, so an exception on the way leaves the shared table
    // untouched. It takes the current name because the move replaces the whole map.
    RowMap<std::vector<EmoteInfo>> loaded{animationInfos_().name()};
    for (const auto& member : jsd) {
        const auto* entries = member.value().if_array();
        if (!entries)
            throw DataLoadError(
                fmt::format("game data table '{}', row '{}': not a JSON array", key, member.key()));
        auto list = std::make_shared<std::vector<EmoteInfo>>();
        for (const auto& entry : *entries) {
            JsonRow row(key, member.key(), entry);
            auto facial = row.rawText("facial");
            auto weight = row.rawText("weight");
            auto sound = row.rawText("sound");
            bool loop = row.rawText("sound_loop") == "1";
            // An entry without a weight is dropped before the strict reading. If all entries of a
            // key are dropped, the key is still stored with an empty list, and a draw from it
            // finds nothing.
            if (weight.empty()) continue;
            list->emplace_back(std::move(facial), row.strictIntOf("weight", row.get("weight")),
                               std::move(sound), loop);
        }
        loaded.put(std::string(member.key()), std::move(list));
    }
    animationInfos_() = std::move(loaded);
}

// With addedPrefix, "baby@emote_cry" becomes "emote_cry" before the comparison, since the name
// table holds bare names. The match is exact, and an unknown name throws rather than giving NONE.
MorphState DataAnimation::mamGetEnumValue(std::string_view id, bool addedPrefix) {
    std::string name(id);
    if (addedPrefix) {
        for (auto pos = name.find(speicalPrefix); pos != std::string::npos;
             pos = name.find(speicalPrefix, pos))
            name.erase(pos, speicalPrefix.size());
    }
    for (const auto& [n, value] : kMorphNames)
        if (n == name) return value;
    throw ArgumentError(fmt::format("'{}' is not a facial state", name));
}

std::string DataAnimation::anmGetSoundKey(AnimState animationId, std::string_view emoteId) {
    auto it = ANIMATION_ID_TO_KEY.find(animationId);
    return it == ANIMATION_ID_TO_KEY.end() ? std::string() : anmGetSoundKey(it->second, emoteId);
}

// The first entry with the given facial name decides; no match gives an empty text.
std::string DataAnimation::anmGetSoundKey(std::string_view animationKey, std::string_view emoteId) {
    for (const auto& e : animationInfos_().at(animationKey))
        if (e.emoteKey == emoteId) return e.soundKey;
    return {};
}

// A state without a key leaves emoteId empty, whereas the lookup by key falls back to
// "emote_common1".
void DataAnimation::anmGetEmoteIdByAnimationId(AnimState animationId, std::string& emoteId,
                                               std::string& soundKey, bool& loop) {
    emoteId.clear();
    soundKey.clear();
    loop = false;
    auto it = ANIMATION_ID_TO_KEY.find(animationId);
    if (it != ANIMATION_ID_TO_KEY.end()) anmGetEmoteIdByAnimationKey(it->second, emoteId, soundKey, loop);
}

// The defaults are written first and stay when the key is empty, unknown or the draw finds no
// entry. Because of that order, animationKey must not be a view of emoteId or soundKey.
void DataAnimation::anmGetEmoteIdByAnimationKey(std::string_view animationKey, std::string& emoteId,
                                                std::string& soundKey, bool& loop) {
    emoteId = "emote_common1";
    soundKey.clear();
    loop = false;
    if (animationKey.empty()) return;
    auto list = animationInfos_().find(animationKey);
    if (!list) return;
    if (const EmoteInfo* e = pick(*list)) {
        emoteId = e->emoteKey;
        soundKey = e->soundKey;
        loop = e->loop;
    }
}

// TOUCH_END and TOUCH_NONE have no key and give NONE, as does a draw that no weight reaches. A
// drawn name must be one of the facial states, with or without the prefix, or mamGetEnumValue
// throws.
MorphState DataAnimation::anmGetEmoteIdByTouchId(TouchState touchId) {
    auto it = TOUCH_ID_TO_KEY.find(touchId);
    if (it == TOUCH_ID_TO_KEY.end()) return MorphState::NONE;
    const EmoteInfo* e = pick(animationInfos_().at(it->second));
    return e ? mamGetEnumValue(e->emoteKey, true) : MorphState::NONE;
}

}  // namespace game
