/*
 * Turns the player's records and claims into JSON and back, driven by each record type's field
 * table instead of code per type. Writing goes through recordJson and listJson, reading through
 * recordOf and readList; the two directions must agree on field names and on the inventory keys.
 * Reading works over data that is already filled, so what a missing key leaves in place matters as
 * much as what a present one replaces.
 */
#include "ClaimRecords.h"

#include <boost/json.hpp>

#include <algorithm>

#include "protocol/social_activity/social_records.h"

namespace devserver {
namespace {

namespace json = boost::json;
using namespace game::protocol;

// A value holding neither number nor text becomes null. recordJson leaves such a single field out,
// but a repeated field keeps the null as an element.
json::value valueJson(const FieldValue& value) {
    if (const auto* n = std::get_if<std::int64_t>(&value)) return *n;
    if (const auto* d = std::get_if<double>(&value)) return *d;
    if (const auto* s = std::get_if<std::string>(&value)) return json::string(*s);
    return nullptr;
}

// The table's kind picks the conversion, not the JSON type: the text "5" in an integer field gives
// an empty value. A number that does not fit exactly, such as 1.5 for an integer, makes to_number
// throw.
FieldValue fieldValue(const FieldInfo& field, const json::value& value) {
    switch (field.kind) {
        case FieldKind::String:
            return value.is_string() ? FieldValue(std::string(value.as_string())) : FieldValue();
        case FieldKind::Float:
        case FieldKind::Double:
            return value.is_number() ? FieldValue(value.to_number<double>()) : FieldValue();
        default:
            return value.is_number() ? FieldValue(value.to_number<std::int64_t>()) : FieldValue();
    }
}

// A record of plain fields (numbers and texts, single or repeated) by its field table, field by name.
template <class R>
json::object recordJson(const R& record) {
    json::object o;
    for (std::size_t i = 0; i < R::kFields.size(); ++i) {
        const FieldInfo& field = R::kFields[i];
        const FieldAccess& access = R::kAccess[i];
        // Nested messages are skipped here and in recordOf alike, so their content does not
        // survive a write and a read.
        if (field.kind == FieldKind::Message) continue;
        if (field.label == FieldLabel::Repeated) {
            json::array list;
            for (std::size_t k = 0; k < access.size(record); ++k)
                list.push_back(valueJson(access.at(record, k)));
            o[field.name] = std::move(list);
        } else if (!access.specified || access.specified(record)) {
            // Without a `specified` test the field is written whatever its value; with one, only
            // when set, so a set 0 and an unset field stay apart.
            if (json::value v = valueJson(access.get(record)); !v.is_null()) o[field.name] = std::move(v);
        }
    }
    return o;
}

// Starts from a default record: fields missing from the entry keep their defaults, and an entry
// that is no object gives a default record, not null. Keys outside the table are ignored.
template <class R>
std::shared_ptr<R> recordOf(const json::value& entry) {
    auto record = std::make_shared<R>();
    if (!entry.is_object()) return record;
    const json::object& o = entry.as_object();
    for (std::size_t i = 0; i < R::kFields.size(); ++i) {
        const FieldInfo& field = R::kFields[i];
        const FieldAccess& access = R::kAccess[i];
        const json::value* value = o.if_contains(field.name);
        if (!value || field.kind == FieldKind::Message) continue;
        if (field.label == FieldLabel::Repeated) {
            // Cleared before the array check, so a present key of the wrong type still leaves the
            // list empty.
            access.clear(*record);
            if (value->is_array())
                for (const json::value& v : value->as_array()) access.add(*record, fieldValue(field, v));
        } else {
            access.set(*record, fieldValue(field, *value));
        }
    }
    return record;
}

// Null pointers are passed over, so the array can be shorter than the vector.
template <class R>
json::array listJson(const std::vector<std::shared_ptr<R>>& records) {
    json::array list;
    for (const auto& r : records)
        if (r) list.push_back(recordJson(*r));
    return list;
}

template <class R>
void readList(const json::object& inventory, const char* key, std::vector<std::shared_ptr<R>>& records) {
    const json::value* list = inventory.if_contains(key);
    if (!list || !list->is_array()) return;
    // Reached for an empty array too: [] empties the records, while a missing key leaves them
    // alone.
    records.clear();
    for (const json::value& entry : list->as_array()) records.push_back(recordOf<R>(entry));
}

}  // namespace

void writeClaimRecords(const EnterGameResponse::Data& data, const Claims& claims, json::object& inventory) {
    inventory["active"] = listJson(data.active());
    // Without a quest the key is not touched, so an entry already in `inventory` stays; the same
    // goes for the relation below.
    if (data.quest()) inventory["quest"] = recordJson(*data.quest());
    inventory["mail"] = listJson(data.mail());
    if (data.relation()) inventory["relation"] = recordJson(*data.relation());
    json::object taken;
    for (const auto& [key, periods] : claims) {
        json::array list;
        for (const std::int64_t period : periods) list.push_back(period);
        taken[key] = std::move(list);
    }
    inventory["claims"] = std::move(taken);
}

void readClaimRecords(const json::object& inventory, EnterGameResponse::Data& data, Claims& claims) {
    readList(inventory, "active", data.active());
    if (const json::value* quest = inventory.if_contains("quest"); quest && quest->is_object())
        data.set_quest(recordOf<Quest>(*quest));
    readList(inventory, "mail", data.mail());
    if (const json::value* relation = inventory.if_contains("relation"); relation && relation->is_object())
        data.set_relation(recordOf<Relation>(*relation));
    const json::value* taken = inventory.if_contains("claims");
    if (!taken || !taken->is_object()) return;
    // Periods are added to what `claims` already holds, and the set drops duplicates: {1, 3} read
    // with [3, 4] becomes {1, 3, 4}.
    for (const auto& [key, periods] : taken->as_object())
        if (periods.is_array())
            for (const json::value& period : periods.as_array())
                if (period.is_number()) claims[std::string(key)].insert(period.to_number<std::int64_t>());
}

std::string freshMailId(const EnterGameResponse::Data& data, const std::string& prefix) {
    // Starts one past the mail count and climbs until no mail has the id. With "m1" and "m3" held
    // and prefix "m", it tries "m3", finds it taken and returns "m4".
    for (std::int64_t n = static_cast<std::int64_t>(data.mail().size()) + 1;; ++n) {
        const std::string id = prefix + std::to_string(n);
        if (std::none_of(data.mail().begin(), data.mail().end(),
                         [&](const auto& m) { return m->id() == id; }))
            return id;
    }
}

}  // namespace devserver
