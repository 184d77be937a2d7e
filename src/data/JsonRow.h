#pragma once
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/value.hpp>

#include "data/DataTypes.h"
#include "data/JsonDataObjBase.h"

namespace game {

// Reads the fields of one game-data row (a JSON object) by the table rules: every field read is
// required and not null; text fields are trimmed unless read raw; strict numbers must parse, lenient
// ones give 0. Every failure is a DataLoadError naming the table, the row key and the field.
class JsonRow {
public:
    JsonRow(std::string_view table, std::string_view key, const boost::json::value& row);

    const boost::json::object& object() const { return *object_; }
    std::string_view table() const { return table_; }
    std::string_view key() const { return key_; }

    // Rows mostly list their fields in the order the readers ask for them, so the member after the
    // last one found is tried first, here where the reader's field name is known: with the fields read
    // in order, that is every lookup, and its compare is one of a constant length.
    const boost::json::value* find(std::string_view field) const {  // nullptr when absent
        if (next_ < size_) {
            const auto& member = members_[next_];
            if (sameKey(member.key(), field)) {
                ++next_;
                return &member.value();
            }
        }
        return search(field);
    }
    const boost::json::value& get(std::string_view field) const {  // required and not null
        const boost::json::value* v = find(field);
        if (!v || v->is_null()) [[unlikely]]
            missing(field, v);
        return *v;
    }
    bool has(std::string_view field) const { return find(field) != nullptr; }

    std::string text(std::string_view field) const { return textForm(get(field), true); }
    std::string rawText(std::string_view field) const { return textForm(get(field), false); }
    // Numbers held as integers are taken here; other values go through their text forms.
    std::int32_t strictInt(std::string_view field) const {
        const auto& v = get(field);
        if (const auto* i = v.if_int64(); i && *i >= INT32_MIN && *i <= INT32_MAX)
            return static_cast<std::int32_t>(*i);
        return strictIntOf(field, v);
    }
    std::int64_t strictLong(std::string_view field) const {
        return number<std::int64_t>(field, &JsonRow::strictLongOf);
    }
    float strictFloat(std::string_view field) const { return number<float>(field, &JsonRow::strictFloatOf); }
    std::int32_t lenientInt(std::string_view field) const {
        const auto& v = get(field);
        if (const auto* i = v.if_int64())
            return *i >= INT32_MIN && *i <= INT32_MAX ? static_cast<std::int32_t>(*i) : 0;
        return lenientIntOf(field, v);
    }
    std::int64_t lenientLong(std::string_view field) const {
        return number<std::int64_t>(field, &JsonRow::lenientLongOf);
    }
    float lenientFloat(std::string_view field) const {
        return number<float>(field, &JsonRow::lenientFloatOf);
    }
    // The trimmed text form read as JSON array text (an empty text is an error); element text forms.
    std::vector<std::string> textList(std::string_view field) const { return textListOf(field, get(field)); }
    // Array fields read through the array readers: none for an empty text form, else the trimmed text
    // (or the value itself) as a JSON array, kept as parsed or as element text forms.
    JsonValuePtr jsonList(std::string_view field) const {
        const auto& v = get(field);
        if (v.is_array()) return keepCopy(v);
        return listOfText(field, v);
    }
    std::optional<std::vector<std::string>> optionalTextList(std::string_view field) const;
    // The same list, checked now and kept as parsed; its text forms are made on first read.
    TextArray textArray(std::string_view field) const;
    // The value as parsed, kept with the row.
    JsonValuePtr keep(std::string_view field) const { return keepCopy(get(field)); }

    // The text form of a value that is not null: a string (trimmed, unless raw) as it stands, else the
    // value's own text form.
    static std::string textForm(const boost::json::value& v, bool trim) {
        if (const auto* s = v.if_string()) {
            std::string_view sv(s->data(), s->size());
            if (trim && !sv.empty() && (isBlank(sv.front()) || isBlank(sv.back()))) sv = trimmed(sv);
            return std::string(sv);
        }
        return nonTextForm(v);
    }
    // The text form of a list element that is not null (raw).
    static std::string elementText(const boost::json::value& e);

    // The same conversions on a value inside the row; `field` names it in errors.
    std::string textOf(std::string_view field, const boost::json::value& v, bool trim = true) const;
    std::int32_t strictIntOf(std::string_view field, const boost::json::value& v) const;
    std::int64_t strictLongOf(std::string_view field, const boost::json::value& v) const;
    float strictFloatOf(std::string_view field, const boost::json::value& v) const;
    std::int32_t lenientIntOf(std::string_view field, const boost::json::value& v) const;
    std::int64_t lenientLongOf(std::string_view field, const boost::json::value& v) const;
    float lenientFloatOf(std::string_view field, const boost::json::value& v) const;
    std::vector<std::string> textListOf(std::string_view field, const boost::json::value& v) const;
    // JSON text of a field (a value may hold JSON directly or as a string of its text).
    boost::json::value parse(std::string_view field, std::string_view text) const;
    // `v` itself when it is an array or an object (its text would parse back to it), else its text form
    // (trimmed or raw) parsed into `parsed`.
    const boost::json::value& structured(std::string_view field, const boost::json::value& v,
                                         boost::json::value& parsed, bool trim) const;
    const boost::json::array& arrayOf(std::string_view field, const boost::json::value& v) const;

    [[noreturn]] void fail(std::string_view field, std::string_view problem) const;

    // Values kept by rows while a document loads share one buffer that lives as long as they do;
    // the registry opens it for a load and closes it afterwards (outside a load each value has its own).
    // A value that lies in `document` (held in the storage it was parsed into) is kept in place, and
    // the document then lives as long as the values kept from it.
    static void beginKeeping(std::shared_ptr<const boost::json::value> document = nullptr);
    static void endKeeping();
    // `v`, or a copy of it, that outlives the loading of the document.
    static JsonValuePtr keepCopy(const boost::json::value& v);

private:
    // Whether two texts of the same length `n` hold the same characters. Field names are short: whole
    // words are compared, the last one overlapping the one before, so that a name costs a compare or two
    // and no loop over its characters.
    static bool sameChars(const char* a, const char* b, std::size_t n) {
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
    static bool sameKey(std::string_view key, std::string_view field) {
        return key.size() == field.size() && sameChars(key.data(), field.data(), key.size());
    }
    static bool isBlank(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    }
    static std::string_view trimmed(std::string_view text);
    // A number field: an integer as it is, any other value through `of`.
    template <class T>
    T number(std::string_view field,
             T (JsonRow::*of)(std::string_view, const boost::json::value&) const) const {
        const auto& v = get(field);
        if (const auto* i = v.if_int64()) return static_cast<T>(*i);
        return (this->*of)(field, v);
    }
    // jsonList of a value that is not an array: none for an empty text form, else that text parsed.
    JsonValuePtr listOfText(std::string_view field, const boost::json::value& v) const;
    // The text form of a value that is neither a string nor null.
    static std::string nonTextForm(const boost::json::value& v);
    // A missing (null `v`) or null field: the load error.
    [[noreturn]] void missing(std::string_view field, const boost::json::value* v) const;
    const boost::json::value* search(std::string_view field) const;  // every member, from the hint

    std::string_view table_;
    std::string_view key_;
    const boost::json::object* object_;
    const boost::json::key_value_pair* members_;  // the object's members, read by every lookup
    std::size_t size_;
    mutable std::size_t next_ = 0;  // member tried first by the next lookup
};

// Calls `fn` with each member of a table's object in document order, as a row reader.
template <class Object, class Fn>
void forEachRow(std::string_view table, const Object& jsd, Fn&& fn) {
    for (const auto& member : jsd) {
        std::string_view key = member.key();
        fn(key, JsonRow(table, key, member.value()));
    }
}

// The rows of one table in one block (one allocation for the table rather than one per row), which
// each row handed out keeps alive. The block holds the `capacity` rows it was made for; a row beyond
// them gets an allocation of its own, so that the rows in the block never move.
template <class Row>
class RowBlock {
public:
    explicit RowBlock(std::size_t capacity) : block_(std::make_shared<std::vector<Row>>()) {
        block_->reserve(capacity);
    }

    template <class... Args>
    std::shared_ptr<Row> add(Args&&... args) {
        if (block_->size() == block_->capacity()) return std::make_shared<Row>(std::forward<Args>(args)...);
        Row& row = block_->emplace_back(std::forward<Args>(args)...);
        return std::shared_ptr<Row>(block_, &row);
    }

private:
    std::shared_ptr<std::vector<Row>> block_;
};

// Fills `rows` with one row per member, built by `Row(const JsonRow&)`, stored under the member name,
// the rows in one block.
template <class Row, class Map, class Object>
void fillRows(Map& rows, std::string_view table, const Object& jsd) {
    RowBlock<Row> block(jsd.size());
    rows.reserve(rows.size() + jsd.size());
    forEachRow(table, jsd,
               [&](std::string_view key, const JsonRow& row) { rows.put(std::string(key), block.add(row)); });
}

}  // namespace game
