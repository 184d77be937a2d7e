#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataTypes.h"
#include "data/JsonDataObjBase.h"

namespace boost::json {
class key_value_pair;
}  // namespace boost::json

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

    const boost::json::value& get(std::string_view field) const;   // required and not null
    const boost::json::value* find(std::string_view field) const;  // nullptr when absent
    bool has(std::string_view field) const { return find(field) != nullptr; }

    std::string text(std::string_view field) const { return textOf(field, get(field), true); }
    std::string rawText(std::string_view field) const { return textOf(field, get(field), false); }
    std::int32_t strictInt(std::string_view field) const { return strictIntOf(field, get(field)); }
    std::int64_t strictLong(std::string_view field) const { return strictLongOf(field, get(field)); }
    float strictFloat(std::string_view field) const { return strictFloatOf(field, get(field)); }
    std::int32_t lenientInt(std::string_view field) const;
    std::int64_t lenientLong(std::string_view field) const;
    float lenientFloat(std::string_view field) const;
    // The trimmed text form read as JSON array text (an empty text is an error); element text forms.
    std::vector<std::string> textList(std::string_view field) const { return textListOf(field, get(field)); }
    // Array fields read through the array readers: none for an empty text form, else the trimmed text
    // (or the value itself) as a JSON array, kept as parsed or as element text forms.
    JsonValuePtr jsonList(std::string_view field) const;
    std::optional<std::vector<std::string>> optionalTextList(std::string_view field) const;
    // The same list, checked now and kept as parsed; its text forms are made on first read.
    TextArray textArray(std::string_view field) const;
    // The value as parsed, kept with the row.
    JsonValuePtr keep(std::string_view field) const;

    // The text form of a value that is not null: a string (trimmed, unless raw) as it stands, else the
    // value's own text form.
    static std::string textForm(const boost::json::value& v, bool trim);
    // The text form of a list element that is not null (raw).
    static std::string elementText(const boost::json::value& e);

    // The same conversions on a value inside the row; `field` names it in errors.
    std::string textOf(std::string_view field, const boost::json::value& v, bool trim = true) const;
    std::int32_t strictIntOf(std::string_view field, const boost::json::value& v) const;
    std::int64_t strictLongOf(std::string_view field, const boost::json::value& v) const;
    float strictFloatOf(std::string_view field, const boost::json::value& v) const;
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
    const boost::json::value* search(std::string_view field) const;  // every member, from the hint

    std::string_view table_;
    std::string_view key_;
    const boost::json::object* object_;
    const boost::json::key_value_pair* members_;  // the object's members, read by every lookup
    std::size_t size_;
    mutable std::size_t next_ = 0;  // member tried first by the next lookup
};

// Calls `fn` with each member of a table's object in document order, as a row reader.
void forEachRow(std::string_view table, const boost::json::object& jsd,
                const std::function<void(std::string_view key, const JsonRow& row)>& fn);

// Fills `rows` with one row per member, built by `Row(const JsonRow&)`, stored under the member name.
// The rows share one block (one allocation for the table rather than one per row), which each row
// handed out keeps alive. (The object type is a parameter so that only the .cpp files that fill tables
// need its definition.)
template <class Row, class Map, class Object>
void fillRows(Map& rows, std::string_view table, const Object& jsd) {
    auto block = std::make_shared<std::vector<Row>>();
    block->reserve(jsd.size());  // never reallocated: the rows stay where they were built
    rows.reserve(rows.size() + jsd.size());
    for (const auto& member : jsd) {
        std::string_view key = member.key();
        Row& row = block->emplace_back(JsonRow(table, key, member.value()));
        rows.put(std::string(key), std::shared_ptr<Row>(block, &row));
    }
}

}  // namespace game
