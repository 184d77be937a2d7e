#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

class JsonRow;

// One promotion banner.
struct AdInfo {
    explicit AdInfo(const JsonRow& row);

    std::string id;
    std::int32_t type;     // 3: a match advert, whose activeid is a match id
    std::string activeid;  // not trimmed
    JsonValuePtr extr;     // click payload as parsed
    std::string clicktype;
    JsonValuePtr component;  // banner layout object, or null
    std::int32_t order;
    std::string uitype;
    std::int32_t showtime;
};

class DataAd : public JsonDataObjBase {
public:
    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    std::shared_ptr<AdInfo> adGetAdInfo(std::string_view Adno) const { return dataAds.find(Adno); }
    std::optional<std::string> adGetIdByMatchid(std::string_view matchid) const;
    std::shared_ptr<AdInfo> adGetAdInfoBymatchId(std::string_view matchid) const;
    // Rows of the type in table order; every row for type 0.
    std::vector<std::shared_ptr<AdInfo>> adGetAllAdInfos(std::int32_t adtype) const;
    std::vector<std::shared_ptr<AdInfo>> adGetAdInfoByType(std::string_view adtype) const;
    std::optional<std::string> getAdActiveid(std::string_view AdNo) const;

private:
    RowMap<AdInfo> dataAds{"advert table"};
    RowMap<std::string> mathcidtoadid{"match advert index"};
    RowMap<std::vector<std::string>> typeidmap{"advert group index"};
};

}  // namespace game
