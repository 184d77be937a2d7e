/*
 * Loads the season tiers and finds them by id, by score or by shared icon. Loading also builds a
 * sorted list of the numeric ids, which ScoreGet uses to fall back to a lower tier. Stage lists
 * are collected as ids, sorted, and looked up again, so each row's own id must also be its key;
 * loading runs one such grouping to check this.
 */
#include "data/DataScore.h"

#include <algorithm>

#include <fmt/format.h>
#include <boost/json.hpp>

#include "base/Errors.h"
#include "core/HelperConversions.h"
#include "data/DataTypes.h"
#include "data/JsonRow.h"

namespace game {

ScoreInfo::ScoreInfo(const JsonRow& row)
    : scoreId(row.text("id")),
      scoreMin(row.strictInt("min")),
      scoreMax(row.strictInt("max")),
      scoreName(row.text("name")),
      scoreDesp(row.text("desp")),
      scoreIcon(row.text("icon")),
      stepIcon(row.text("step_icon")),
      scorelvIcon(row.text("num")),
      scorepkReward(row.strictInt("termpkreward")),
      scorescorereward(row.text("scorereward")),
      scoredayreward(row.text("dayreward")) {}

void DataScore::jsdInit(std::string_view, const boost::json::object& jsd) {
    fillRows<ScoreInfo>(dataScore, "score", jsd);
    numericIds_.clear();
    for (const auto& [key, row] : dataScore) {
        auto n = HelperConversions::parseInt(key);
        // Accepts only ids in plain decimal form, because ScoreGet turns the number back into a
        // key. An id such as "07" would come back as "7" and miss its row.
        if (n && *n >= 0 && std::to_string(*n) == key) numericIds_.push_back(*n);
    }
    std::sort(numericIds_.begin(), numericIds_.end());
    ScorePartStage();  // a tier stored under another name than its id fails here
}

DataScore::Row DataScore::ScoreGet(std::string_view rankId) const {
    if (auto row = dataScore.find(rankId)) return row;
    auto n = HelperConversions::parseInt(rankId);
    if (!n) throw FormatError(fmt::format("season tier id '{}' is not an integer", rankId));
    // Ids below 1 get no fallback; they are answered only by a row of their own.
    if (*n < 1) return nullptr;
    // The greatest stored id below n, found in the sorted ids rather than by stepping down one by one.
    auto above = std::lower_bound(numericIds_.begin(), numericIds_.end(), *n);
    if (above == numericIds_.begin()) return nullptr;
    return dataScore.find(std::to_string(*std::prev(above)));
}

std::string DataScore::ScoreSelect(std::int32_t getScore) const {
    return selectBand(dataScore, getScore, &ScoreInfo::scoreMin, &ScoreInfo::scoreMax, &ScoreInfo::scoreId);
}

std::vector<DataScore::Row> DataScore::sortedRows(std::vector<std::string> ids) const {
    // The ids are sorted as text, so "10" comes before "2".
    std::sort(ids.begin(), ids.end());
    std::vector<Row> out;
    for (const auto& id : ids) out.push_back(dataScore.shared(id));
    return out;
}

std::vector<DataScore::Row> DataScore::ScoreStage(std::string_view id) const {
    // Checked first so that an empty table gives an empty list without looking up the id.
    if (dataScore.empty()) return {};
    const std::string icon = dataScore.at(id).scoreIcon;
    std::vector<std::string> ids;
    for (const auto& [key, row] : dataScore)
        if (row->scoreIcon == icon) ids.push_back(row->scoreId);
    return sortedRows(std::move(ids));
}

DataScore::Row DataScore::KingScoreGet() const {
    if (dataScore.empty()) throw InvalidOperationError("score table is empty: there is no top tier");
    // Starts from a real row rather than 0, so the maximum is also right when every scoreMax is
    // negative.
    std::int32_t top = dataScore.begin()->second->scoreMax;
    for (const auto& [key, row] : dataScore) top = std::max(top, row->scoreMax);
    return dataScore.shared(ScoreSelect(top));
}

std::vector<DataScore::Row> DataScore::ScoreALLStage() const {
    std::vector<std::string> ids;
    for (const auto& [key, row] : dataScore) ids.push_back(row->scoreId);
    return sortedRows(std::move(ids));
}

// Groups by scorelvIcon, whereas ScoreStage compares scoreIcon. icons and stages grow together, so
// a position in one is valid in the other. Tiers with icons A, B, A give two stages, the first and
// third tier, then the second; stages follow the first appearance of their icon.
std::vector<std::vector<DataScore::Row>> DataScore::ScorePartStage() const {
    std::vector<std::vector<Row>> stages;
    std::vector<std::string> icons;
    for (const auto& tier : ScoreALLStage()) {
        auto seen = std::find(icons.begin(), icons.end(), tier->scorelvIcon);
        if (seen != icons.end()) {
            stages[static_cast<std::size_t>(seen - icons.begin())].push_back(tier);
        } else {
            icons.push_back(tier->scorelvIcon);
            stages.push_back({tier});
        }
    }
    return stages;
}

}  // namespace game
