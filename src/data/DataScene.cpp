/*
 * Answers questions about battle maps from a table keyed by scene id. Most optional-id lookups go
 * through one helper that insists on an id, while some give a default for a missing id or map. The
 * id "random" is handled before the table is read where a name, thumbnail or lock state is wanted.
 */
#include "data/DataScene.h"

#include <boost/json.hpp>

#include "base/Errors.h"
#include "data/JsonRow.h"
#include "engine/Debug.h"

namespace game {

namespace {

constexpr std::string_view kRandom = "random";

}  // namespace

void DataScene::jsdInit(std::string_view, const boost::json::object& jsd) {
    fillRows<SceneInfo>(dataScenes_, "scene", jsd);
}

// Turns a missing id into a KeyNotFoundError, so the optional is not dereferenced empty.
const SceneInfo& DataScene::row(Id sceneId) const {
    if (!sceneId) throw KeyNotFoundError("scene table: no scene id given");
    return dataScenes_.at(*sceneId);
}

std::optional<std::string> DataScene::dtsGetAsset(std::string_view sceneId) const {
    if (auto scene = dataScenes_.find(sceneId)) return scene->asset;
    // A plain level name (the garage's) stands for itself; nothing that reaches into other folders does.
    const bool plain = !sceneId.empty() && sceneId.find('/') == std::string_view::npos &&
                       sceneId.find('\\') == std::string_view::npos &&
                       sceneId.find("..") == std::string_view::npos;
    if (plain) return std::string(sceneId);
    engine::Debug::LogError("scene table has no scene '" + std::string(sceneId) + "': no level to load");
    return std::nullopt;
}

std::string DataScene::dtsGetName(Id sceneId) const {
    // An empty optional does not equal kRandom, so a missing id goes on to row() and throws there.
    if (sceneId == kRandom) return "scene_random";
    return row(sceneId).name;
}

std::string DataScene::dtsGetThumb(Id sceneId) const {
    if (sceneId == kRandom) return "scene_random";
    return row(sceneId).thumb;
}

std::int32_t DataScene::dtsGetPeople(Id sceneId) const {
    // Only a missing id gives 0; "random" has no special case here and needs a row.
    return sceneId ? row(sceneId).people : 0;
}

bool DataScene::dtsIsLockScene(Id sceneId, std::int32_t userLv) const {
    if (sceneId == kRandom) return false;
    // The required level itself is enough: a map with userlv 10 is locked at level 9 and open at
    // 10.
    return row(sceneId).userlv > userLv;
}

std::int32_t DataScene::dtrGetSceneLimitLv(Id sceneId) const {
    if (!sceneId) return 0;
    return dataScenes_.findField(*sceneId, &SceneInfo::userlv).value_or(0);
}

std::vector<std::shared_ptr<SceneInfo>> DataScene::datGetUnlockScenes(std::int32_t userLv) const {
    std::vector<std::shared_ptr<SceneInfo>> out;
    for (const auto& [id, scene] : dataScenes_)
        if (scene->userlv == userLv) out.push_back(scene);
    return out;
}

}  // namespace game
