#pragma once
#include <optional>
#include <string>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

// Resource paths by resource key. Nothing in the data document fills it, so keys are their own paths.
class DataRes : public JsonDataObjBase {
public:
    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    // The path of the key (the key itself when none is stored), or none, with an error log, when that
    // path would leave the asset folder: it must be a relative name without "..", root or scheme.
    std::optional<std::string> bufGetPath(std::string_view resKey) const;

    static bool isAssetName(std::string_view path);

private:
    RowMap<std::string> dataRes_{"resource path table"};
};

}  // namespace game
