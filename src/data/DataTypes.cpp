/*
 * Turns JSON text from the game data into C++ values: arrays of texts and lists of name-to-integer
 * maps. A TextArray holds the parsed array or the finished texts, and its first read trades the
 * one for the other. getListDic converts everything at once and throws at the first element that
 * does not fit.
 */
#include "data/DataTypes.h"

#include <fmt/format.h>
#include <boost/json.hpp>

#include "base/Errors.h"
#include "core/HelperConversions.h"
#include "data/JsonParse.h"
#include "data/JsonRow.h"

namespace json = boost::json;

namespace game {

namespace {

json::value parseOrRaise(std::string_view text) {
    return jsonparse::parse(text, "list");
}

}  // namespace

TextArray TextArray::ofArray(JsonValuePtr array) {
    TextArray list;
    list.source_ = std::move(array);
    return list;
}

const TextArray::List& TextArray::value() const {
    if (!list_) {
        if (!source_) throw std::bad_optional_access();
        List texts;
        const auto& elements = source_->as_array();
        texts.reserve(elements.size());
        for (const auto& e : elements) texts.push_back(JsonRow::elementText(e));
        // Set only once every element is converted, so a throw on the way leaves source_ in place
        // for the next read.
        list_ = std::move(texts);
        source_.reset();
    }
    return *list_;
}

std::vector<NamedInts> getListDic(std::string_view jsData) {
    json::value list = parseOrRaise(jsData);
    if (!list.is_array()) throw DataLoadError("the list is not a JSON array");
    std::vector<NamedInts> out;
    for (const auto& element : list.get_array()) {
        // Going through text serves both kinds of element with one parse: an object and a text
        // holding that object give the same map.
        json::value item = parseOrRaise(HelperConversions::hlpTextForm(element));
        if (!item.is_object()) throw DataLoadError("a list element is not a JSON object");
        NamedInts map;
        for (const auto& m : item.get_object()) {
            auto text = HelperConversions::hlpTextForm(m.value());
            auto n = HelperConversions::parseInt(text);
            if (!n) throw FormatError(fmt::format("'{}' is not an integer", text));
            map.emplace_back(std::string(m.key()), *n);
        }
        out.push_back(std::move(map));
    }
    return out;
}

}  // namespace game
