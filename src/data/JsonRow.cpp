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

namespace {

// Whether two texts of the same length `n` hold the same characters. Field names are short: whole
// words are compared, the last one overlapping the one before, so that a name costs a compare or two
// and no loop over its characters.
bool sameChars(const char* a, const char* b, std::size_t n) {
    auto word8 = [](const char* p) {
        std::uint64_t w;
        std::memcpy(&w, p, sizeof w);
        return w;
    };
    auto word4 = [](const char* p) {
        std::uint32_t w;
        std::memcpy(&w, p, sizeof w);
        return w;
    };
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 < n; i += 8)
            if (word8(a + i) != word8(b + i)) return false;
        return word8(a + n - 8) == word8(b + n - 8);
    }
    if (n >= 4) return word4(a) == word4(b) && word4(a + n - 4) == word4(b + n - 4);
    // 0 to 3 characters: the first, the middle and the last one cover them all.
    return n == 0 || (a[0] == b[0] && a[n / 2] == b[n / 2] && a[n - 1] == b[n - 1]);
}

bool sameKey(std::string_view key, std::string_view field) {
    return key.size() == field.size() && sameChars(key.data(), field.data(), key.size());
}

}  // namespace

// Rows mostly list their fields in the order the readers ask for them, so the members are tried from
// the one after the last found, round to it again: a reader that keeps to the order finds each field at
// the first try, one that skips or goes back a little a few tries later, and keys are unique, so a
// match is the member. Comparing the lengths first makes a try cheaper than hashing the name for a
// keyed lookup, which only a row of many members uses.
const json::value* JsonRow::find(std::string_view field) const {
    // The member after the last one found, first: with the fields read in order, that is every lookup.
    if (next_ < size_) {
        const auto& member = members_[next_];
        if (sameKey(member.key(), field)) {
            ++next_;
            return &member.value();
        }
    }
    return search(field);
}

const json::value* JsonRow::search(std::string_view field) const {
    constexpr std::size_t kLinear = 64;
    if (size_ > kLinear) {
        const auto it = object_->find(field);
        return it == object_->end() ? nullptr : &it->value();
    }
    for (std::size_t tried = 0, i = next_; tried < size_; ++tried, ++i) {
        if (i == size_) i = 0;
        if (sameKey(members_[i].key(), field)) {
            next_ = i + 1;
            return &members_[i].value();
        }
    }
    return nullptr;
}

const json::value& JsonRow::get(std::string_view field) const {
    const json::value* v = find(field);
    if (!v) fail(field, "required key is missing");
    if (v->is_null()) fail(field, "required value is null");
    return *v;
}

std::string JsonRow::textForm(const json::value& v, bool trim) {
    if (const auto* s = v.if_string()) {
        std::string_view sv(*s);
        return std::string(trim ? HelperConversions::hlpTrim(sv) : sv);
    }
    // Number, boolean and JSON texts carry no surrounding blanks.
    return HelperConversions::hlpTextForm(v);
}

std::string JsonRow::elementText(const json::value& e) {
    // Most elements are integers: their digits are written straight into the element.
    if (e.is_int64()) {
        char digits[24];
        const auto written = std::to_chars(std::begin(digits), std::end(digits), e.get_int64());
        return std::string(std::begin(digits), written.ptr);
    }
    return textForm(e, false);
}

std::string JsonRow::textOf(std::string_view field, const json::value& v, bool trim) const {
    if (v.is_null()) fail(field, "a null value has no text");
    return textForm(v, trim);
}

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

std::int32_t JsonRow::lenientInt(std::string_view field) const {
    const auto& v = get(field);
    if (v.is_int64()) {
        auto i = v.get_int64();
        return i >= INT32_MIN && i <= INT32_MAX ? static_cast<std::int32_t>(i) : 0;
    }
    return HelperConversions::hlpObjectToInt(textOf(field, v, false));
}

std::int64_t JsonRow::lenientLong(std::string_view field) const {
    const auto& v = get(field);
    if (v.is_int64()) return v.get_int64();
    return HelperConversions::hlpObjectToLong(textOf(field, v, false));
}

float JsonRow::lenientFloat(std::string_view field) const {
    const auto& v = get(field);
    if (v.is_int64()) return static_cast<float>(v.get_int64());
    return HelperConversions::hlpObjectToFloat(textOf(field, v, false));
}

json::value JsonRow::parse(std::string_view field, std::string_view text) const {
    json::error_code ec;
    json::value v = json::parse(text, ec);
    if (ec) fail(field, fmt::format("not valid JSON text ({})", ec.message()));
    return v;
}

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

void forEachRow(std::string_view table, const json::object& jsd,
                const std::function<void(std::string_view key, const JsonRow& row)>& fn) {
    for (const auto& member : jsd) {
        std::string_view key = member.key();
        fn(key, JsonRow(table, key, member.value()));
    }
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
    keeping() = {json::make_shared_resource<json::monotonic_resource>(), std::move(document)};
}
void JsonRow::endKeeping() {
    keeping() = {};
}

JsonValuePtr JsonRow::keepCopy(const json::value& v) {
    const Keeping& state = keeping();
    // Nothing else allocates from the document's storage, so a value held there is part of it.
    if (state.document && v.storage().get() == state.document->storage().get())
        return JsonValuePtr(state.document, &v);
    return std::make_shared<const json::value>(v, state.storage);
}

JsonValuePtr JsonRow::jsonList(std::string_view field) const {
    const json::value& v = get(field);
    if (v.is_array()) return keepCopy(v);
    auto text = textOf(field, v);
    if (text.empty()) return nullptr;
    auto parsed = parse(field, text);
    arrayOf(field, parsed);
    return keepCopy(parsed);
}

std::optional<std::vector<std::string>> JsonRow::optionalTextList(std::string_view field) const {
    const json::value& v = get(field);
    if (!v.is_array() && textOf(field, v).empty()) return std::nullopt;
    return textListOf(field, v);
}

TextArray JsonRow::textArray(std::string_view field) const {
    JsonValuePtr list = jsonList(field);
    if (!list) return std::nullopt;
    for (const auto& e : list->get_array())
        if (e.is_null()) fail(field, "a null value has no text");
    return TextArray::ofArray(std::move(list));
}

JsonValuePtr JsonRow::keep(std::string_view field) const {
    return keepCopy(get(field));
}

}  // namespace game
