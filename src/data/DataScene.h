#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"
#include "data/SceneInfo.h"

namespace game {

// The battle maps by scene id. The id "random" stands for a random map.
class DataScene : public JsonDataObjBase {
public:
    using Id = std::optional<std::string_view>;

    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    std::shared_ptr<SceneInfo> dtsGetInfo(std::string_view sceneId) const {
        return dataScenes_.find(sceneId);
    }
    std::string dtcGetLoadingIcon(std::string_view sceneId) const {
        return dataScenes_.findField(sceneId, &SceneInfo::loadingicon).value_or(std::string());
    }
    // The level to load for the map. A scene id that no row knows is a level name itself when it is a
    // plain name; anything with a path in it names no level: none, and an error log.
    std::optional<std::string> dtsGetAsset(std::string_view sceneId) const;
    std::string dtsGetName(Id sceneId) const;
    std::string dtsGetThumb(Id sceneId) const;
    std::int32_t dtsGetPeople(Id sceneId) const;
    const std::string& dtsGetDesp(std::string_view sceneId) const { return dataScenes_.at(sceneId).desp; }
    glm::vec3 dtsGetRedFlag(std::string_view sceneId) const { return dataScenes_.at(sceneId).redflag; }
    glm::vec3 dtsGetBlueFlag(std::string_view sceneId) const { return dataScenes_.at(sceneId).blueflag; }
    bool dtsIsLockScene(Id sceneId, std::int32_t userLv) const;
    std::int32_t dtrGetSceneLimitLv(Id sceneId) const;
    std::vector<std::shared_ptr<SceneInfo>> datGetUnlockScenes(std::int32_t userLv) const;

private:
    const SceneInfo& row(Id sceneId) const;

    RowMap<SceneInfo> dataScenes_{"scene table"};
};

}  // namespace game
