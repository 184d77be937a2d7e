/*
 * Loads the capture points, keeping id and name as raw text and taking scorelimit from the member
 * "score".
 */
#include "data/DataCapture.h"

#include <boost/json.hpp>

#include "data/JsonRow.h"

namespace game {

BattleCaptureModInfo::BattleCaptureModInfo(const JsonRow& row)
    : id(row.rawText("id")),
      name(row.rawText("name")),
      radius(row.lenientFloat("radius")),
      scorelimit(row.lenientInt("score")) {}

void DataCapture::jsdInit(std::string_view, const boost::json::object& jsd) {
    fillRows<BattleCaptureModInfo>(dataItems, "capture", jsd);
}

}  // namespace game
