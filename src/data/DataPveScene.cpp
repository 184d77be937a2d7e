/*
 * Loads the PvE scene rows, keeping the fight items as unparsed text for whoever reads the scene.
 */
#include "data/DataPveScene.h"

#include <boost/json.hpp>

#include "data/JsonRow.h"

namespace game {

PveSceneInfo::PveSceneInfo(const JsonRow& row)
    : sceneId(row.rawText("id")), fightItems(row.text("fightItems")) {}

void DataPveScene::jsdInit(std::string_view, const boost::json::object& jsd) {
    fillRows<PveSceneInfo>(dataPveScenes, "pvescene", jsd);
}

}  // namespace game
