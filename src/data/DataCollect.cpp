/*
 * Loads the collectable letters, keeping id, icon and model as raw text.
 */
#include "data/DataCollect.h"

#include <boost/json.hpp>

#include "data/JsonRow.h"

namespace game {

LettersInfo::LettersInfo(const JsonRow& row)
    : id(row.rawText("id")), show(row.rawText("show")), model(row.rawText("model")) {}

void DataCollect::jsdInit(std::string_view, const boost::json::object& jsd) {
    fillRows<LettersInfo>(dataLetters, "collect", jsd);
}

}  // namespace game
