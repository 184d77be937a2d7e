/*
 * Reads buff rows and formats their values for display.
 */
#include "data/DataBuff.h"

#include <fmt/format.h>

#include <boost/json.hpp>
#include "base/Errors.h"
#include "core/HelperConversions.h"

#include "data/JsonRow.h"

namespace game {

// Two fields differ in name from their source: duration comes from "last", and buffId keeps the
// raw text of "id". show is true only when the number read is 1.
BuffInfo::BuffInfo(const JsonRow& row)
    : buffId(row.rawText("id")),
      itemNameKey(row.text("name")),
      itemDescKey(row.text("desp")),
      itemIcon(row.text("icon")),
      assets(row.text("assets")),
      attachpoint(row.text("attachpoint")),
      effectKey(row.text("effectkey")),
      effect_property(row.text("effect_property")),
      mode(row.text("mode")),
      value(row.text("value")),
      add(row.text("add")),
      duration(row.lenientLong("last")),
      show(row.lenientInt("show") == 1) {}

void DataBuff::jsdInit(std::string_view, const boost::json::object& jsd) {
    fillRows<BuffInfo>(dataBuffs, "buff", jsd);
}

// Mode "N" returns the text unparsed, so it may hold anything; other modes need an integer. "125"
// becomes 12.5 and is shown as "12.5%", "100" as "10%". Seven significant digits hide the
// single-precision error, so "1" gives "0.1%".
std::string DataBuff::buffGetStrValue(std::string_view buffId) const {
    const BuffInfo& buff = buffGet(buffId);
    if (buff.mode == "N") return buff.value;
    auto n = HelperConversions::parseInt(buff.value);
    if (!n) throw FormatError(fmt::format("buff '{}' value '{}' is not an integer", buffId, buff.value));
    float shown = static_cast<float>(*n) / 10.0f;
    return fmt::format("{:.7G}%", static_cast<double>(shown));
}

// An empty result means that no id was given, not that the id is unknown: a given id goes through
// buffGet like any other.
std::optional<std::string> DataBuff::buffGetBuffName(std::optional<std::string_view> buffId) const {
    if (!buffId) return std::nullopt;
    return buffGet(*buffId).itemNameKey;
}

std::optional<std::string> DataBuff::buffGetBuffDesckey(std::optional<std::string_view> buffId) const {
    if (!buffId) return std::nullopt;
    return buffGet(*buffId).itemDescKey;
}

std::optional<std::string> DataBuff::buffGetAdd(std::optional<std::string_view> buffNo) const {
    if (!buffNo) return std::nullopt;
    return buffGet(*buffNo).add;
}

}  // namespace game
