#include "data/NestedTextLists.h"

#include <boost/json.hpp>

#include "data/JsonRow.h"

namespace game {

std::vector<std::vector<std::string>> nestedTextLists(const JsonRow& row, std::string_view field,
                                                      bool dropEmpty) {
    std::vector<std::vector<std::string>> out;
    const boost::json::value& v = row.get(field);
    auto readInner = [&](const boost::json::value& element) {
        auto inner = row.textListOf(field, element);
        if (!(dropEmpty && inner.empty())) out.push_back(std::move(inner));
    };
    if (const auto* a = v.if_array()) {
        for (const auto& e : *a) readInner(e);
        return out;
    }
    for (const auto& text : row.textList(field)) readInner(boost::json::value(text));
    return out;
}

}  // namespace game
