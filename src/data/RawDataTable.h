#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/JsonDataObjBase.h"

namespace game {

// Holds a table's rows as read, for a registered key whose table class is not part of this build yet:
// the rows stay available by key and in document order.
class RawDataTable : public JsonDataObjBase {
public:
    RawDataTable();
    ~RawDataTable() override;

    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    std::size_t size() const;
    std::vector<std::string> rowKeys() const;
    // The row's compact JSON text, or nullopt when the table has no such row.
    std::optional<std::string> rowText(std::string_view rowKey) const;

private:
    struct Rows;
    std::unique_ptr<Rows> rows_;
};

}  // namespace game
