/*
 * Turns the members of one JSON object into typed values and reports a bad field by an error that
 * names table, row and field. Lookups move a position forward even in const methods, so a reader
 * carries state from one read to the next. Conversions take an integer directly and send other
 * values through their text form to the shared parsers. Values that must outlast the load go
 * through keepCopy, which depends on the static state set by beginKeeping and cleared by
 * endKeeping.
 */
#include "data/JsonRow.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>

#include <fmt/format.h>
#include <boost/json.hpp>

#include "base/Errors.h"
#include "core/HelperConversions.h"

namespace json = boost::json;

namespace game {

// Holds only views and pointers: the table name, the key text and the row value must outlive the
// reader, and the object must not change meanwhile, since its member array is read directly.
JsonRow::JsonRow(std::string_view table, std::string_view key, const json::value& row)
    : table_(table), key_(key), object_(row.if_object()) {
    if (!object_)
        throw DataLoadError(
            fmt::format("game data table '{}', row '{}': the row is not a JSON object", table_, key_));
    members_ = object_->begin();
    size_ = object_->size();
}

void JsonRow::fail(std::string_view field, std::string_view problem) const {
    throw DataLoadError(
        fmt::format("game data table '{}', row '{}', field '{}': {}", table_, key_, field, problem));
}

// A member is tried by find first (the one after the last found); this search tries every member,
// from that one on, round to it again: a reader that skips or goes back a little finds its field a few
// tries later, and keys are unique, so a match is the member. Comparing the lengths first makes a try
// cheaper than hashing the name for a keyed lookup, which only a row of many members uses.
const json::value* JsonRow::search(std::string_view field) const {
    // Beyond this many members the keyed lookup is used, and it leaves the position untouched.
    constexpr std::size_t kLinear = 64;
    if (size_ > kLinear) {
        const auto it = object_->find(field);
        return it == object_->end() ? nullptr : &it->value();
    }
    // With members a, b, c, d and the position at 2, a search for b tries c, d, a, then b, and
    // leaves the position at 2 again. A position equal to the size, left by finding the last
    // member, wraps to 0 before anything is read.
    for (std::size_t tried = 0, i = next_; tried < size_; ++tried, ++i) {
        if (i == size_) i = 0;
        if (sameKey(members_[i].key(), field)) {
            next_ = i + 1;
            return &members_[i].value();
        }
    }
    return nullptr;
}

void JsonRow::missing(std::string_view field, const json::value* v) const {
    fail(field, v ? "required value is null" : "required key is missing");
}

std::string_view JsonRow::trimmed(std::string_view text) {
    return HelperConversions::hlpTrim(text);
}

std::string JsonRow::nonTextForm(const json::value& v) {
    // Number, boolean and JSON texts carry no surrounding blanks.
    return HelperConversions::hlpTextForm(v);
}

std::string JsonRow::elementText(const json::value& e) {
    // Most elements are integers: their digits are written straight into the element.
    if (e.is_int64()) {
        // The longest 64-bit integer text has 20 characters, sign included, so the conversion
        // cannot run out of room.
        char digits[24];
        const auto written = std::to_chars(std::begin(digits), std::end(digits), e.get_int64());
        return std::string(std::begin(digits), written.ptr);
    }
    return textForm(e, false);
}

std::string JsonRow::textOf(std::string_view field, const json::value& v, bool trim) const {
    // Null is refused here because textForm accepts only values that are not null.
    if (v.is_null()) fail(field, "a null value has no text");
    return textForm(v, trim);
}

// An integer outside the 32-bit range, such as 3000000000, is not cut down: it goes on to the text
// path, whose error quotes it.
std::int32_t JsonRow::strictIntOf(std::string_view field, const json::value& v) const {
    if (v.is_int64()) {
        auto i = v.get_int64();
        if (i >= INT32_MIN && i <= INT32_MAX) return static_cast<std::int32_t>(i);
    }
    auto text = textOf(field, v);
    auto parsed = HelperConversions::parseInt(text);
    if (!parsed) fail(field, fmt::format("'{}' is not a 32-bit integer", text));
    return *parsed;
}

std::int64_t JsonRow::strictLongOf(std::string_view field, const json::value& v) const {
    if (v.is_int64()) return v.get_int64();
    auto text = textOf(field, v);
    auto parsed = HelperConversions::parseLong(text);
    if (!parsed) fail(field, fmt::format("'{}' is not a 64-bit integer", text));
    return *parsed;
}

float JsonRow::strictFloatOf(std::string_view field, const json::value& v) const {
    if (v.is_int64()) return static_cast<float>(v.get_int64());
    auto text = textOf(field, v);
    auto parsed = HelperConversions::parseFloat(text);
    if (!parsed) fail(field, fmt::format("'{}' is not a number", text));
    return *parsed;
}

// Unlike the strict form, an integer outside the 32-bit range gives 0 without an error. Null still
// fails, in textOf.
std::int32_t JsonRow::lenientIntOf(std::string_view field, const json::value& v) const {
    if (v.is_int64()) {
        auto i = v.get_int64();
        return i >= INT32_MIN && i <= INT32_MAX ? static_cast<std::int32_t>(i) : 0;
    }
    return HelperConversions::hlpObjectToInt(textOf(field, v, false));
}

std::int64_t JsonRow::lenientLongOf(std::string_view field, const json::value& v) const {
    if (v.is_int64()) return v.get_int64();
    return HelperConversions::hlpObjectToLong(textOf(field, v, false));
}

float JsonRow::lenientFloatOf(std::string_view field, const json::value& v) const {
    if (v.is_int64()) return static_cast<float>(v.get_int64());
    return HelperConversions::hlpObjectToFloat(textOf(field, v, false));
}

json::value JsonRow::parse(std::string_view field, std::string_view text) const {
    json::error_code ec;
    json::value v = json::parse(text, ec);
    if (ec) fail(field, fmt::format("not valid JSON text ({})", ec.message()));
    return v;
}

// The result refers either to `v` or to the caller's `parsed`, so both must stay alive while it is
// used.
const json::value& JsonRow::structured(std::string_view field, const json::value& v, json::value& parsed,
                                       bool trim) const {
    if (v.is_array() || v.is_object()) return v;
    parsed = parse(field, textOf(field, v, trim));
    return parsed;
}

const json::array& JsonRow::arrayOf(std::string_view field, const json::value& v) const {
    const auto* a = v.if_array();
    if (!a) fail(field, "not a JSON array");
    return *a;
}

// Takes a real array or a string holding one: [1,"a"] and its quoted text both give "1" and "a".
// Elements are not trimmed, and a null element fails the whole list.
std::vector<std::string> JsonRow::textListOf(std::string_view field, const json::value& v) const {
    std::vector<std::string> out;
    auto addAll = [&](const json::array& a) {
        out.reserve(a.size());
        for (const auto& e : a) {
            if (e.is_null()) fail(field, "a null value has no text");
            out.push_back(elementText(e));
        }
    };
    if (const auto* a = v.if_array()) {
        addAll(*a);
        return out;
    }
    auto text = textOf(field, v);
    if (text.empty()) fail(field, "an empty text is not a JSON array");
    auto parsed = parse(field, text);
    addAll(arrayOf(field, parsed));
    return out;
}

namespace {

struct Keeping {
    json::storage_ptr storage;
    std::shared_ptr<const json::value> document;
};

Keeping& keeping() {
    static Keeping state;
    return state;
}

}  // namespace

void JsonRow::beginKeeping(std::shared_ptr<const json::value> document) {
    // Each kept value holds its own reference to the buffer or document, so replacing or clearing
    // this state frees nothing still in use.
    keeping() = {json::make_shared_resource<json::monotonic_resource>(), std::move(document)};
}
void JsonRow::endKeeping() {
    keeping() = {};
}

JsonValuePtr JsonRow::keepCopy(const json::value& v) {
    // The pointer returned for a value in the document shares ownership of the whole document but
    // points at the inner value, so nothing is copied.
    const Keeping& state = keeping();
    // Nothing else allocates from the document's storage, so a value held there is part of it.
    if (state.document && v.storage().get() == state.document->storage().get())
        return JsonValuePtr(state.document, &v);
    // The contents are copied into the load's buffer; outside a load the storage is the default
    // one.
    return std::make_shared<const json::value>(v, state.storage);
}

JsonValuePtr JsonRow::listOfText(std::string_view field, const json::value& v) const {
    auto text = textOf(field, v);
    if (text.empty()) return nullptr;
    auto parsed = parse(field, text);
    // Called only for its check, so that a non-array is refused before it is kept.
    arrayOf(field, parsed);
    return keepCopy(parsed);
}

std::optional<std::vector<std::string>> JsonRow::optionalTextList(std::string_view field) const {
    const json::value& v = get(field);
    // A blank string means no list, while the text [] gives a list that is present but empty.
    if (!v.is_array() && textOf(field, v).empty()) return std::nullopt;
    return textListOf(field, v);
}

TextArray JsonRow::textArray(std::string_view field) const {
    JsonValuePtr list = jsonList(field);
    if (!list) return std::nullopt;
    // Nulls are looked for now because the element texts are made later, when the field name is no
    // longer at hand for the error.
    for (const auto& e : list->get_array())
        if (e.is_null()) fail(field, "a null value has no text");
    return TextArray::ofArray(std::move(list));
}

}  // namespace game
