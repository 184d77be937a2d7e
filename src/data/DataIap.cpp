#include "data/DataIap.h"

#include <algorithm>

#include <fmt/format.h>
#include <boost/json.hpp>

#include "core/HelperConversions.h"
#include "core/ScriptBridge.h"
#include "data/JsonRow.h"
#include "engine/Debug.h"

namespace game {

IapInfo::IapInfo(const JsonRow& row)
    : IapId(row.text("id")),
      idx(row.strictInt("idx")),
      IapIcon(row.text("icon")),
      Iapdollar(row.strictFloat("dollar")),
      IapItemno(row.text("itemno")),
      IapName(row.text("name")),
      Iapmoney(row.strictInt("money")),
      IapOff(row.strictInt("off")),
      IapDDCount(row.strictInt("count")),
      IapClientType(row.text("client_type")),
      vipexp(row.strictInt("vipexp")),
      isactive(row.strictInt("isactive")) {}

void DataIap::jsdInit(std::string_view key, const boost::json::object& jsd) {
    // The map is stored only once every row of it has been read.
    auto map = std::make_shared<IapMap>("product map");
    auto ids = std::make_shared<std::vector<std::string>>();
    RowBlock<IapInfo> block(jsd.size());
    forEachRow(key, jsd, [&](std::string_view rowKey, const JsonRow& row) {
        auto info = block.add(row);
        ids->push_back(info->IapId);
        map->put(std::string(HelperConversions::hlpTrim(rowKey)), std::move(info));
    });
    dataIpa_.put(std::string(key), std::move(map));
    productIds.put(std::string(key), std::move(ids));
}

const IapMap& DataIap::getCurIapMap() const {
    return dataIpa_.at(curIapMapKey_);
}

void DataIap::resetIapMap(std::string_view currencyCode) {
    if (currencyCode.empty()) {
        curIapMapKey_ = "iap";
    } else {
        auto candidate = fmt::format("{}_{}", "iap", currencyCode);
        if (dataIpa_.contains(candidate)) curIapMapKey_ = candidate;
    }
    ScriptBridge::call("DataAccessor.iap_resetIapMap", {curIapMapKey_});
}

std::shared_ptr<IapInfo> DataIap::IapGetInfoByPostfix(std::optional<std::string_view> IpaNo) const {
    if (!IpaNo || IpaNo->empty()) return nullptr;
    const IapMap& map = getCurIapMap();
    auto dot = IpaNo->rfind('.');
    return map.find(dot == std::string_view::npos ? *IpaNo : IpaNo->substr(dot + 1));
}

std::shared_ptr<IapInfo> DataIap::IapGetInfoBySKU(std::string_view sku) const {
    const IapMap& map = getCurIapMap();
    for (const auto& id : productIds.at(curIapMapKey_)) {
        auto row = map.find(id);
        if (row && row->sku == sku) return row;
    }
    return nullptr;
}

std::shared_ptr<IapInfo> DataIap::IapGetInfo(std::string_view IpaNo) const {
    auto row = getCurIapMap().find(IpaNo);
    if (!row) engine::Debug::LogError(fmt::format("Miss iapno = {}", IpaNo));
    return row;
}

std::optional<std::string> DataIap::getIapItemno(std::string_view IpaNo) const {
    const auto& itemno = getCurIapMap().at(IpaNo).IapItemno;
    return itemno.empty() ? std::nullopt : std::optional(itemno);
}

std::vector<std::shared_ptr<IapInfo>> DataIap::getAllDatas() const {
    auto rows = getCurIapMap().values();
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->idx < b->idx; });
    return rows;
}

}  // namespace game
