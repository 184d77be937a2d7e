#pragma once
#include <string>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

// Holds a table's rows as their compact JSON text, for a registered key whose table class is not
// part of this build yet: the rows stay available by key and in document order.
class RawDataTable : public JsonDataObjBase {
public:
    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    const RowMap<const std::string>& rows() const { return rows_; }
    // The row's JSON text, or nullptr when the table has no such row.
    std::shared_ptr<const std::string> rowText(std::string_view rowKey) const { return rows_.find(rowKey); }

private:
    RowMap<const std::string> rows_{"raw table"};
};

}  // namespace game
