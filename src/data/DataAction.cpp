/*
 * Loads actions and decodes their rewards on request. The reward column stays JSON text in the
 * row, so each getActReward call parses it again, and errors in it surface there and not while
 * loading. The result maps step numbers to lists of texts, whichever of the two reward shapes the
 * action uses.
 */
#include "data/DataAction.h"

#include <fmt/format.h>
#include <boost/json.hpp>

#include "base/Errors.h"
#include "core/HelperConversions.h"
#include "data/JsonRow.h"

namespace json = boost::json;

namespace game {

ActionInfo::ActionInfo(const JsonRow& row)
    : ActionId(row.text("id")),
      ActionName(row.text("name")),
      ActionDesp(row.text("desp")),
      ActionStart(row.strictInt("start")),
      ActionLast(row.strictInt("last")),
      ActionRewardtime(row.strictInt("rewardtime")),
      ActionTerms(row.strictInt("terms")),
      ActionReward(row.text("reward")) {}

void DataAction::jsdInit(std::string_view, const json::object& jsd) {
    fillRows<ActionInfo>(dataAct_, "action", jsd);
}

std::map<std::int32_t, std::vector<std::string>> DataAction::getActReward(std::string_view ActNo) const {
    const auto& row = actGetInfo(ActNo);
    json::error_code ec;
    const json::value reward = json::parse(row.ActionReward, ec);
    if (ec || !reward.is_object())
        throw FormatError(fmt::format("action '{}' reward is not a JSON object", ActNo));
    std::map<std::int32_t, std::vector<std::string>> out;
    for (const auto& m : reward.get_object()) {
        // JSON keys are text, so the step number has to be parsed; the map then sorts steps by
        // number, with 2 before 10.
        auto step = HelperConversions::parseInt(m.key());
        if (!step)
            throw FormatError(fmt::format("action '{}' reward step '{}' is not an integer", ActNo,
                                          std::string_view(m.key())));
        std::vector<std::string> texts;
        const std::string text = HelperConversions::hlpTextForm(m.value());
        // Only this action has a list under each step, read from the member's text form. For the
        // others the whole text becomes a one-element list.
        if (ActNo == "action_01") {
            const json::value list = json::parse(text, ec);
            if (ec || !list.is_array())
                throw FormatError(fmt::format("action '{}' reward is not an array", ActNo));
            for (const auto& e : list.get_array()) {
                if (!e.is_string())
                    throw DataLoadError(fmt::format("action '{}' reward holds a non-text", ActNo));
                texts.emplace_back(e.get_string());
            }
        } else {
            texts.push_back(text);
        }
        // The parsed object holds each key once, so this fires only when two different spellings
        // give the same number.
        if (!out.emplace(*step, std::move(texts)).second)
            throw ArgumentError(fmt::format("action '{}' reward step {} comes twice", ActNo, *step));
    }
    return out;
}

}  // namespace game
