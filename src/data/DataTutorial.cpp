/*
 * Loads the tutorial steps and serves them by position in a sequence sorted by idx. jsdInit builds
 * that sequence and the set of triggered steps from the same rows, which they share. Most getters
 * go through getTur, which checks the range, and differ in which bad positions they answer with a
 * default.
 */
#include "data/DataTutorial.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <boost/json.hpp>

#include "base/Errors.h"
#include "data/JsonRow.h"

namespace game {

TutorialInfo::TutorialInfo(const JsonRow& row)
    : turId(row.rawText("id")),
      idx(row.strictInt("idx")),
      triggerlv(row.strictInt("triggerlv")),
      cnum(row.strictInt("cnum")),
      ontrigger(row.strictInt("ontrigger") == 0),
      battleMod(row.rawText("battleMod")) {
    if (!row.text("turImage").empty()) turImageList = row.textList("turImage");
}

void DataTutorial::jsdInit(std::string_view, const boost::json::object& jsd) {
    fillRows<TutorialInfo>(turDic_, "tutorial", jsd);
    std::map<std::int32_t, Row> byIdx;
    std::vector<std::int32_t> order;
    for (const auto& [key, step] : turDic_) {
        byIdx[step->idx] = step;
        order.push_back(step->idx);
        if (!step->ontrigger) {
            // Step names are checked here because the rows may have different keys and still share
            // a turId.
            if (childturDic_.contains(step->turId))
                throw DataLoadError(
                    fmt::format("tutorial table: triggered step '{}' is listed twice", step->turId));
            childturDic_.put(step->turId, step);
        }
    }
    // One place per row: of rows sharing an idx, the last one stands at each of their places.
    std::sort(order.begin(), order.end());
    // Rows A, B, C with idx 1, 2, 2 give A, C, C, so the number of positions equals the number of
    // rows.
    for (auto idx : order) tutrialList_.push_back(byIdx[idx]);
}

std::int32_t DataTutorial::getTurIdx(std::string_view Name) const {
    for (const auto& [key, step] : turDic_)
        if (step->turId == Name) return step->idx;
    // 0 also stands for an unknown name.
    return 0;
}

const TutorialInfo& DataTutorial::getTur(std::int32_t position) const {
    if (position < 1 || static_cast<std::size_t>(position) > tutrialList_.size())
        throw ArgumentError(
            fmt::format("tutorial position {} is outside 1 to {}", position, tutrialList_.size()));
    return *tutrialList_[static_cast<std::size_t>(position - 1)];
}

std::optional<std::string> DataTutorial::getTurName(std::int32_t position) const {
    // Only positions below 1 give none; one past the end still throws in getTur.
    if (position < 1) return std::nullopt;
    return getTur(position).turId;
}

std::int32_t DataTutorial::getTurTriggerlv(std::int32_t position) const {
    return position < 1 ? 0 : getTur(position).triggerlv;
}

std::int32_t DataTutorial::getTurCnum(std::int32_t position) const {
    // Here a position past the end gives 0, while one below 1 reaches getTur and throws.
    if (position >= 1 && static_cast<std::size_t>(position) > tutrialList_.size()) return 0;
    return getTur(position).cnum;
}

std::optional<std::string> DataTutorial::getTurBattleMod(std::int32_t position) const {
    if (position < 1) return std::nullopt;
    return getTur(position).battleMod;
}

const std::vector<std::string>* DataTutorial::getTurImageList(std::int32_t position) const {
    // The pointer refers into the stored step and is valid only as long as that step lives.
    return position < 1 ? nullptr : &getTur(position).turImageList;
}

}  // namespace game
