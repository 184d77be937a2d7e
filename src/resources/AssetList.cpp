/*
 * Turns the JSON asset list into entries and finds them by key. Parse checks an entry before
 * storing it and throws at the first bad one, so no partly read list is returned.
 */
#include "resources/AssetList.h"

#include <algorithm>
#include <boost/json.hpp>
#include <stdexcept>

#include "engine/AssetBundle.h"

namespace game {
namespace {

bool isHexDigest(const std::string& s) {
    // Uppercase digits are refused, as the digest is later compared as plain text.
    return s.size() == 64 && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

AssetList AssetList::Parse(std::string_view text) {
    namespace json = boost::json;
    AssetList list;
    try {
        const auto doc = json::parse(text);
        for (const auto& [key, value] : doc.as_object()) {
            const auto& o = value.as_object();
            Entry e;
            e.key = std::string(key);
            e.f = std::string(o.at("f").as_string());
            // A slash is refused too, which keeps the file directly in the folder.
            if (!engine::isSafeRelativeName(e.f) || e.f.find('/') != std::string::npos)
                throw std::runtime_error("entry " + e.key + " names the file " + e.f +
                                         " outside the asset folder");
            e.rb = o.at("rb").to_number<std::int64_t>();
            // 2147483647 still passes; 2147483648 is refused.
            if (e.rb < 0 || e.rb > INT32_MAX) throw std::runtime_error("entry " + e.key + " has a bad size");
            if (const auto* d = o.if_contains("d"))
                for (const auto& dep : d->as_array()) e.d.emplace_back(dep.as_string());
            e.c = std::string(o.at("c").as_string());
            if (!isHexDigest(e.c)) throw std::runtime_error("entry " + e.key + " has no SHA-256 digest");
            list.entries_.push_back(std::move(e));
        }
    } catch (const std::runtime_error&) {
        // Runtime errors pass unchanged, and the handler below converts other standard exceptions,
        // so callers meet one type.
        throw;
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("not an asset list: ") + e.what());
    }
    return list;
}

// The pointer refers into this list and must not outlive it.
const AssetList::Entry* AssetList::find(const std::string& key) const {
    for (const auto& e : entries_)
        if (e.key == key) return &e;
    return nullptr;
}

}  // namespace game
