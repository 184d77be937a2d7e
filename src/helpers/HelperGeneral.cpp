/*
 * Rounds numbers, converts vectors, builds resource and storage paths, picks the UI language,
 * splits and digests text, starts interface sounds and searches scene objects. The functions keep
 * no state between calls; settings are read from DataAccessor, PlayerPrefs and the loader's config
 * at the moment of the call. Sounds are not played here: the clip is broadcast as a message for
 * the audio side to pick up. The scene helpers accept a null object and then do nothing or return
 * an empty result.
 */
#include "helpers/HelperGeneral.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/Errors.h"
#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/LayoutGroup.h"
#include "helpers/TankUtils.h"
#include "platform/DeviceInterface.h"
#include "platform/Digest.h"
#include "protocol/account_items/ProfileText.h"
#include "protocol/room/RoomTexts.h"
#include "protocol/room/room_records.h"
#include "resources/AudioManager.h"
#include "resources/TankLoader.h"

namespace game {

float HelperGeneral::NumberReset(float number) {
    const auto& info = DataAccessor::instance().configGetData()->GetConfigInfo("number.reset.count");
    const std::int32_t threshold = HelperConversions::hlpObjectToInt(info.configValue());
    if (number < static_cast<float>(threshold)) return number;
    // Rounding comes before the floor so that a value a hair under a whole number does not lose
    // one: 16777.998 prints as 16778 and stays 16778, where a bare floor would give 16777.
    const double rounded = std::stod(fmt::format("{:.7g}", number));
    return static_cast<float>(std::floor(rounded));
}

float HelperGeneral::hlpGet2DPointDistance(float x1, float y1, float x2, float y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

glm::vec3 HelperGeneral::hlpRoomV3ToV3(const protocol::RoomVector3f& v) {
    return {v.x(), v.y(), v.z()};
}

std::shared_ptr<protocol::RoomVector3f> HelperGeneral::hlpV3ToRoomV3(glm::vec3 v) {
    auto out = std::make_shared<protocol::RoomVector3f>();
    out->set_x(v.x);
    out->set_y(v.y);
    out->set_z(v.z);
    return out;
}

std::string HelperGeneral::hlpGetPersistentPath(std::string_view extString) {
    return fmt::format("{0}/{1}", engine::Application::persistentDataPath(), extString);
}

std::string HelperGeneral::ShareGetPicPath(std::string_view pic) {
    return engine::Application::persistentDataPath() + "/" + std::string(pic);
}

std::string HelperGeneral::hlpGetUIPanelPath(std::string_view panelKey) {
    return fmt::format("Prefab/UI/Panel/{0}", panelKey);
}

std::string HelperGeneral::hlpGetResourcesPath(std::string_view resouceKey) {
    return DataAccessor::instance().resGetResPath(resouceKey).value_or(std::string(resouceKey));
}

// "Assets/Resources/UI/icon.png" gives "UI/icon": the name starts after the slash that follows
// "Resources" and ends at the last dot. A path without "Resources" keeps its folders and loses
// only the extension.
std::string HelperGeneral::hlpPathFormatResourcesFromAssertFull(std::string_view path) {
    const auto dot = path.rfind('.');
    const auto resources = path.find("Resources");
    if (resources == std::string_view::npos)
        return std::string(dot == std::string_view::npos ? path : path.substr(0, dot));
    const auto slash = path.find('/', resources);
    const std::size_t start = slash == std::string_view::npos ? resources : slash + 1;
    if (dot == std::string_view::npos) return std::string(path.substr(start));
    // A last dot in a folder before the name, as in "a.b/Resources/icon", would make dot - start
    // wrap round to a huge unsigned length, so such a path is refused.
    if (dot < start)
        throw ArgumentError(fmt::format("resource path '{}': the extension lies before the name", path));
    return std::string(path.substr(start, dot - start));
}

std::string HelperGeneral::hlpGetUILanguage() {
    std::string language = engine::PlayerPrefs::GetString("Lang");
    if (language.empty()) language = DeviceInterface::DevGetLanguage();
    // The check needs a loaded config with a non-empty list. Before that the stored or device
    // language passes unchecked, so the answer can change to "en" once the config has arrived.
    if (const auto* loader = TankLoader::instance(); loader && loader->ptConfig) {
        const auto& langs = loader->ptConfig->langs;
        if (!langs.empty() && std::find(langs.begin(), langs.end(), language) == langs.end()) return "en";
    }
    return language;
}

// Codes outside these four pass through unchanged, and no language stays no language.
std::optional<std::string> HelperGeneral::hlpGetTranslateLanguage(const std::optional<std::string>& lang) {
    if (!lang) return std::nullopt;
    if (*lang == "gr") return "el";
    if (*lang == "jp") return "ja";
    if (*lang == "kr") return "ko";
    if (*lang == "se") return "sv";
    return lang;
}

std::int32_t HelperGeneral::IsHanZi(std::string_view ch) {
    // One well-formed three-byte character weighs 2 in the name and chat lengths.
    return ch.size() == 3 && protocol::ProfileText::weightedLength(ch) == 2 ? 2 : 1;
}

// "a_b_c_d" gives "a", "b" and "d"; the third part and those after the fourth are ignored. The
// count is tested before the first assignment, so the outputs keep their old values when it
// throws.
void HelperGeneral::StrSplit(std::string_view str, std::string& s1, std::string& s2, std::string& s3) {
    const auto parts = protocol::RoomTexts::split(str);
    if (parts.size() < 4)
        throw MalformedInputError(
            fmt::format("'{}' has {} '_'-separated parts, 4 needed", str, parts.size()));
    s1 = parts[0];
    s2 = parts[1];
    s3 = parts[3];
}

std::string HelperGeneral::Md5Sum(std::string_view input) {
    // Each character outside ASCII becomes one '?': a UTF-8 lead byte gives it, its continuation
    // bytes are dropped.
    std::string ascii;
    for (std::size_t i = 0; i < input.size(); ++i) {
        const auto byte = static_cast<unsigned char>(input[i]);
        // A continuation byte counts only when it opens the text or follows an ASCII byte, where
        // no lead byte has given the '?' yet. The bytes C3 A9 thus give one '?': C3 adds it and A9
        // is dropped.
        if (byte < 0x80)
            ascii.push_back(static_cast<char>(byte));
        else if ((byte & 0xC0) != 0x80 || i == 0 || static_cast<unsigned char>(input[i - 1]) < 0x80)
            ascii.push_back('?');
    }
    return md5Hex(ascii);
}

std::string HelperGeneral::getUniqueIdentifer() {
    auto& device = engine::Device::main();
    const std::string id = device.uniqueIdentifier();
    // The result is the device id, '_' and a digest of that id joined with the two graphics
    // numbers. The digest depends on their order and decimal form, so changing either gives the
    // same device a new identifier.
    return fmt::format("{0}_{1}", id,
                       Md5Sum(id + std::to_string(device.graphicsDeviceId()) +
                              std::to_string(device.graphicsDeviceVendorId())));
}

void HelperGeneral::playUISound(const std::string& uiAudioKey, const std::optional<std::string>& path) {
    const std::string bundle = path.value_or("sound_ui");
    auto play = [](AudioClipPtr clip) {
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_AUDIO_PLAY), std::string("UI"), std::move(clip),
                             false, false, false, false);
    };
    // The audio manager knows where interface clips come from; without it the bundle is asked directly.
    if (auto* audio = AudioManager::instance()) return audio->loadClipFor(bundle, uiAudioKey, play);
    // Without the manager the raw bytes arrive here and are decoded as WAV on the spot. The
    // callback holds its own copies of play and the key, because it may run after this function
    // has returned.
    TankUtils::tkuGetObjectHolderRes(
        bundle, uiAudioKey,
        [play, uiAudioKey](const TankUtils::Asset& bytes) {
            AudioClipPtr clip;
            if (bytes) {
                try {
                    clip = engine::AudioClip::decodeWav(*bytes, uiAudioKey);
                } catch (const std::exception&) {
                    clip = nullptr;  // not a sound clip
                }
            }
            // Missing bytes and a failed decode both end here with a null clip, so the audio
            // message goes out in either case.
            play(std::move(clip));
        },
        false);
}

void HelperGeneral::hlpUILayoutGroupEnable(engine::GameObject* go, bool isEnable) {
    if (!go) return;
    for (auto* group : go->GetComponents<engine::ui::LayoutGroup>()) group->setEnabled(isEnable);
}

void HelperGeneral::setBoxCollider(engine::GameObject* obj, bool active, bool isOnlyTrigger) {
    if (!obj) return;
    for (auto* collider : obj->GetComponentsInChildren<engine::BoxCollider>(false)) {
        // With isOnlyTrigger set, solid colliders keep whatever state they had.
        if (isOnlyTrigger && !collider->isTrigger) continue;
        collider->setEnabled(active);
    }
}

// Looks at direct children only and takes the first whose name begins with "Bip", such as
// "Bip001"; a skeleton nested deeper is not found.
engine::GameObject* HelperGeneral::hlpGetRootBoneObj(engine::Transform* targetTrans) {
    if (!targetTrans) return nullptr;
    for (auto* child : targetTrans->children())
        if (child->gameObject()->name().starts_with("Bip")) return child->gameObject();
    return nullptr;
}

// A bone that is not found yields the root bone, so a caller cannot tell a miss from a hit by
// testing for null; null means there is no root bone at all. The loop runs to the end, so the last
// of several equal names wins.
engine::GameObject* HelperGeneral::hlpGetBoneObj(std::string_view boneName, engine::Transform* targetTrans) {
    auto* root = hlpGetRootBoneObj(targetTrans);
    if (!root) return nullptr;
    engine::GameObject* found = nullptr;
    for (auto* t : root->GetComponentsInChildren<engine::Transform>(false))
        if (t->gameObject()->name() == boneName) found = t->gameObject();
    return found ? found : root;
}

// No value means the question could not be asked, for an empty tag or a null root; an empty list
// means that no direct child carries the tag. Grandchildren are not searched.
std::optional<std::vector<engine::GameObject*>> HelperGeneral::hlpFindChildrenFromTag(
    engine::GameObject* rootObject, std::string_view childTag) {
    if (childTag.empty() || !rootObject) return std::nullopt;
    std::vector<engine::GameObject*> out;
    for (auto* child : rootObject->transform()->children())
        if (child->gameObject()->CompareTag(childTag)) out.push_back(child->gameObject());
    return out;
}

}  // namespace game
