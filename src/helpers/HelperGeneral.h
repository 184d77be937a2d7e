#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "core/Callback.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::protocol {
class RoomVector3f;
}

namespace game {

// The general half of the helper family: numbers, vectors, paths, languages, strings, UI sounds and a
// few scene-object searches.
struct HelperGeneral {
    // The number cut down to a whole number (after rounding to 7 significant digits) once it reaches
    // the configured "number.reset.count".
    static float NumberReset(float number);

    static glm::vec3 hlpVector3IgnoreY(glm::vec3 v) { return {v.x, 0.0f, v.z}; }
    static glm::vec3 hlpVector3IgnoreX(glm::vec3 v) { return {0.0f, v.y, v.z}; }
    // An angle above 180 degrees as its negative counterpart.
    static float hlpRemedyAngle(float angle) { return angle > 180.0f ? angle - 360.0f : angle; }
    static glm::vec3 hlpRemedyAngle(glm::vec3 rotation) {
        return {hlpRemedyAngle(rotation.x), hlpRemedyAngle(rotation.y), hlpRemedyAngle(rotation.z)};
    }
    static float hlpGet2DPointDistance(float x1, float y1, float x2, float y2);
    static glm::vec3 hlpRoomV3ToV3(const protocol::RoomVector3f& v);
    static glm::vec3 RoomV3ToV3(const protocol::RoomVector3f& v) { return hlpRoomV3ToV3(v); }
    static std::shared_ptr<protocol::RoomVector3f> hlpV3ToRoomV3(glm::vec3 v);
    static std::shared_ptr<protocol::RoomVector3f> toRoomV3(glm::vec3 v) { return hlpV3ToRoomV3(v); }

    static std::string hlpGetPersistentPath(std::string_view extString);
    static std::string ShareGetPicPath(std::string_view pic);
    static std::string hlpGetUIPanelPath(std::string_view panelKey);
    // The path that the data's resource map gives the key, the key itself without one.
    static std::string hlpGetResourcesPath(std::string_view resouceKey);
    // The resource name of an asset path: after "Resources/", without the extension.
    static std::string hlpPathFormatResourcesFromAssertFull(std::string_view fullAssertPath);

    // The UI language: the stored "Lang", else the device's; "en" when the server offers a list of
    // languages that lacks it.
    static std::string hlpGetUILanguage();
    // The translation service's code of a game language code.
    static std::optional<std::string> hlpGetTranslateLanguage(const std::optional<std::string>& lang);

    // The display width of one character: 2 for a three-byte UTF-8 character, else 1.
    static std::int32_t IsHanZi(std::string_view ch);
    // Parts 0, 1 and 3 of a text joined by '_'; MalformedInputError for fewer than four parts.
    static void StrSplit(std::string_view str, std::string& s1, std::string& s2, std::string& s3);
    static std::string Md5Sum(std::string_view input);
    static std::string getUniqueIdentifer();

    // A click anywhere on the screen calls `cb`: each call adds one catcher on the UI root's full-screen
    // canvas and shows it; `DestoryCanvasEvent` takes the first one away and hides the canvas.
    static void TriggerCanvasEvent(Callback<> cb);
    static void DestoryCanvasEvent();

    // Adds the entries of `second` that `first` lacks; with `sameKeyFunc`, a key in both takes
    // sameKeyFunc(first's value, second's value).
    template <class K, class V>
    static void DictionaryMerge(std::map<K, V>* first, const std::map<K, V>* second,
                                const std::function<V(const V&, const V&)>& sameKeyFunc = {}) {
        if (!first || !second) return;
        for (const auto& [key, value] : *second) {
            auto it = first->find(key);
            if (it == first->end())
                first->emplace(key, value);
            else if (sameKeyFunc)
                it->second = sameKeyFunc(it->second, value);
        }
    }

    // Fetches the sound `uiAudioKey` from the bundle `path` ("sound_ui" when none) and plays it once as
    // an interface sound.
    static void playUISound(const std::string& uiAudioKey, const std::optional<std::string>& path);
    static void hlpPlyButtonSound() { playUISound("ui_button_click", std::string("sound_ui")); }
    static void hlpPlyCloseBtnSound() { playUISound("ui_return", std::nullopt); }

    static void hlpUILayoutGroupEnable(engine::GameObject* go, bool isEnable);
    static void setBoxCollider(engine::GameObject* obj, bool active, bool isOnlyTrigger);
    static engine::GameObject* hlpGetRootBoneObj(engine::Transform* targetTrans);
    static engine::GameObject* hlpGetBoneObj(std::string_view boneName, engine::Transform* targetTrans);
    static std::optional<std::vector<engine::GameObject*>> hlpFindChildrenFromTag(
        engine::GameObject* rootObject, std::string_view childTag);
};

}  // namespace game
