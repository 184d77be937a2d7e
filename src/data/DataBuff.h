/*
 * Declares the buff table and its lookups by buff id. jsdInit fills dataBuffs, and the
 * single-field getters go through buffGet, so they treat an unknown id alike. The getters that
 * take an optional id pass its absence on as an empty result.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

class JsonRow;

// A timed or permanent effect on a tank.
struct BuffInfo {
    explicit BuffInfo(const JsonRow& row);

    std::string buffId;  // not trimmed
    std::string itemNameKey, itemDescKey, itemIcon, assets, attachpoint, effectKey, effect_property;
    std::string mode;  // "N": absolute amount; otherwise tenths of a percent
    // Text even where it stands for a number; buffGetStrValue parses value as an integer only when
    // mode is not "N".
    std::string value, add;
    std::int64_t duration;  // milliseconds; 0 for a permanent buff
    bool show;
};

class DataBuff : public JsonDataObjBase {
public:
    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    // The reference does not keep the row alive; take buffGetShared when the row has to be held.
    const BuffInfo& buffGet(std::string_view buffId) const { return dataBuffs.at(buffId); }
    std::shared_ptr<BuffInfo> buffGetShared(std::string_view buffId) const {
        return dataBuffs.shared(buffId);
    }
    std::vector<std::shared_ptr<BuffInfo>> buffGet() const { return dataBuffs.values(); }
    // Lets a caller test an id before using the getters that return references.
    bool buffExist(std::string_view buffId) const { return dataBuffs.contains(buffId); }
    bool buffIsShow(std::string_view buffId) const { return buffGet(buffId).show; }
    const std::string& buffGetAsset(std::string_view buffId) const { return buffGet(buffId).assets; }
    const std::string& buffGetAttachPoint(std::string_view buffId) const {
        return buffGet(buffId).attachpoint;
    }
    const std::string& buffGetEffect(std::string_view buffId) const { return buffGet(buffId).effectKey; }
    // The value as shown: unchanged for mode "N", else value / 10 followed by "%".
    std::string buffGetStrValue(std::string_view buffId) const;
    std::optional<std::string> buffGetBuffName(std::optional<std::string_view> buffId) const;
    const std::string& buffGetIcon(std::string_view buffId) const { return buffGet(buffId).itemIcon; }
    std::int64_t buffGetDuration(std::string_view buffId) const { return buffGet(buffId).duration; }
    std::optional<std::string> buffGetBuffDesckey(std::optional<std::string_view> buffId) const;
    // Like the other optional-id getters, it skips the table when no id is given; an id that is
    // given must be a known one.
    std::optional<std::string> buffGetAdd(std::optional<std::string_view> buffNo) const;

private:
    RowMap<BuffInfo> dataBuffs{"buff table"};
};

}  // namespace game
