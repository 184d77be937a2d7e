#pragma once
#include <string>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

class JsonRow;

// The fight items that a player takes into a map played against the computer.
struct PveSceneInfo {
    explicit PveSceneInfo(const JsonRow& row);

    std::string sceneId;     // not trimmed
    std::string fightItems;  // "<prefix>_<JSON array of {isWeapon, shopno, idx}>"
};

class DataPveScene : public JsonDataObjBase {
public:
    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    std::shared_ptr<PveSceneInfo> getPveScene(std::string_view sceneId) const {
        return dataPveScenes.find(sceneId);
    }

private:
    RowMap<PveSceneInfo> dataPveScenes{"PvE scene table"};
};

}  // namespace game
