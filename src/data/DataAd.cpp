/*
 * Loads the advert rows and keeps two indexes beside them: match id to advert key, and uitype to
 * the list of advert keys. Both indexes store keys rather than rows, so a lookup through them
 * takes a second step into dataAds. jsdInit empties and rebuilds the indexes with the rows it
 * reads.
 */
#include "data/DataAd.h"

#include <algorithm>

#include <boost/json.hpp>

#include "data/DataActive.h"
#include "data/JsonRow.h"

namespace game {

namespace {

// An empty string counts as type 0, while any other value has to pass the strict integer reading.
std::int32_t readType(const JsonRow& row) {
    const auto& v = row.get("type");
    if (v.is_string() && v.get_string().empty()) return 0;
    return row.strictIntOf("type", v);
}

}  // namespace

AdInfo::AdInfo(const JsonRow& row)
    : id(row.text("id")),
      type(readType(row)),
      activeid(row.rawText("activeid")),
      extr(row.keep("extr")),
      clicktype(row.text("clicktype")),
      component(readBannerLayout(row)),
      order(row.strictInt("order")),
      uitype(row.text("uitype")),
      showtime(row.strictInt("showtime")) {}

void DataAd::jsdInit(std::string_view, const boost::json::object& jsd) {
    mathcidtoadid.clear();
    typeidmap.clear();
    RowBlock<AdInfo> block(jsd.size());
    forEachRow("ad", jsd, [&](std::string_view key, const JsonRow& row) {
        auto ad = block.add(row);
        std::string name(key);
        dataAds.put(name, ad);
        // Only type 3 rows are indexed, because only there is activeid a match id; other types
        // could otherwise answer a match lookup.
        if (ad->type == 3) mathcidtoadid.put(ad->activeid, std::make_shared<std::string>(name));
        if (auto list = typeidmap.find(ad->uitype)) {
            if (std::find(list->begin(), list->end(), name) == list->end()) list->push_back(name);
        } else {
            typeidmap.put(ad->uitype, std::make_shared<std::vector<std::string>>(1, name));
        }
    });
}

std::optional<std::string> DataAd::adGetIdByMatchid(std::string_view matchid) const {
    auto id = mathcidtoadid.find(matchid);
    return id ? std::optional(*id) : std::nullopt;
}

std::shared_ptr<AdInfo> DataAd::adGetAdInfoBymatchId(std::string_view matchid) const {
    auto id = adGetIdByMatchid(matchid);
    return id ? adGetAdInfo(*id) : nullptr;
}

// Type 0 works as a wildcard, so rows whose own type is 0 cannot be asked for alone.
std::vector<std::shared_ptr<AdInfo>> DataAd::adGetAllAdInfos(std::int32_t adtype) const {
    std::vector<std::shared_ptr<AdInfo>> out;
    for (const auto& [key, row] : dataAds)
        if (adtype == 0 || row->type == adtype) out.push_back(row);
    return out;
}

// The argument is compared with uitype, not with the numeric type; an unknown group gives an empty
// list.
std::vector<std::shared_ptr<AdInfo>> DataAd::adGetAdInfoByType(std::string_view adtype) const {
    std::vector<std::shared_ptr<AdInfo>> out;
    if (auto list = typeidmap.find(adtype))
        for (const auto& id : *list) out.push_back(dataAds.find(id));
    return out;
}

std::optional<std::string> DataAd::getAdActiveid(std::string_view AdNo) const {
    return dataAds.findField(AdNo, &AdInfo::activeid);
}

}  // namespace game
