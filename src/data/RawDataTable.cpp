#include "data/RawDataTable.h"

#include <boost/json.hpp>

namespace json = boost::json;

namespace game {

// The rows are copied into a buffer of the table's own, as they outlive the parse of the document.
struct RawDataTable::Rows {
    json::monotonic_resource buffer;
    json::object rows{json::storage_ptr(&buffer)};
};

RawDataTable::RawDataTable() : rows_(std::make_unique<Rows>()) {}
RawDataTable::~RawDataTable() = default;

void RawDataTable::jsdInit(std::string_view, const json::object& jsd) {
    for (const auto& member : jsd) rows_->rows[member.key()] = member.value();
}

std::size_t RawDataTable::size() const {
    return rows_->rows.size();
}

std::vector<std::string> RawDataTable::rowKeys() const {
    std::vector<std::string> keys;
    for (const auto& member : rows_->rows) keys.emplace_back(member.key());
    return keys;
}

std::optional<std::string> RawDataTable::rowText(std::string_view rowKey) const {
    const json::value* row = rows_->rows.if_contains(rowKey);
    return row ? std::optional(json::serialize(*row)) : std::nullopt;
}

}  // namespace game
