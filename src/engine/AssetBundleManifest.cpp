/*
 * Turns the bundle layout into a list of entries and back into JSON, and answers questions about
 * names, hashes and dependencies from that list. Parse checks that each dependency is itself
 * listed; the constructor takes entries as they come. Queries look names up through find, and an
 * unknown name yields an empty result rather than an error.
 */
#include "engine/AssetBundleManifest.h"

#include <boost/json.hpp>
#include <functional>
#include <set>

#include "engine/EngineError.h"

namespace engine {

namespace json = boost::json;

AssetBundleManifest::AssetBundleManifest(std::vector<Entry> entries) : entries_(std::move(entries)) {}

AssetBundleManifest AssetBundleManifest::Parse(std::string_view text) {
    std::vector<Entry> entries;
    try {
        const auto doc = json::parse(text);
        for (const auto& item : doc.as_object().at("bundles").as_array()) {
            const auto& o = item.as_object();
            Entry e;
            e.name = std::string(o.at("name").as_string());
            // The hash is optional: a missing or non-string value leaves it empty. A
            // "dependencies" value that is present must be a list of strings, or the parse fails.
            if (const auto* h = o.if_contains("hash"); h && h->is_string())
                e.hash = std::string(h->as_string());
            if (const auto* d = o.if_contains("dependencies"))
                for (const auto& dep : d->as_array()) e.dependencies.emplace_back(dep.as_string());
            entries.push_back(std::move(e));
        }
    } catch (const std::exception& e) {
        throw EngineError(std::string("bundle layout is not valid: ") + e.what());
    }
    // Checked only after all entries are read, because a bundle may name a dependency that is
    // listed after it.
    AssetBundleManifest manifest(std::move(entries));
    for (const auto& e : manifest.entries_)
        for (const auto& dep : e.dependencies)
            if (!manifest.find(dep))
                throw EngineError("bundle " + e.name + " depends on the unknown bundle " + dep);
    return manifest;
}

std::string AssetBundleManifest::ToJson() const {
    json::array bundles;
    for (const auto& e : entries_) {
        json::array deps;
        for (const auto& d : e.dependencies) deps.emplace_back(d);
        bundles.emplace_back(
            json::object{{"name", e.name}, {"dependencies", std::move(deps)}, {"hash", e.hash}});
    }
    return json::serialize(json::object{{"bundles", std::move(bundles)}});
}

// A linear search in which the first of two equal names wins. The pointer leads into entries_ and
// is good only while that vector is unchanged.
const AssetBundleManifest::Entry* AssetBundleManifest::find(const std::string& name) const {
    for (const auto& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const auto& e : entries_) names.push_back(e.name);
    return names;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundlesWithVariant() const {
    std::vector<std::string> names;
    for (const auto& e : entries_)
        if (e.name.find('.') != std::string::npos) names.push_back(e.name);
    return names;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(const std::string& name) const {
    const auto* e = find(name);
    return e ? e->dependencies : std::vector<std::string>{};
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& name) const {
    std::vector<std::string> out;
    std::set<std::string> seen{name};  // also stops a cycle from recursing for ever
    std::function<void(const std::string&)> visit = [&](const std::string& n) {
        for (const auto& dep : GetDirectDependencies(n)) {
            if (!seen.insert(dep).second) continue;
            visit(dep);
            // Added after its own dependencies, which gives the load order. If A needs B and C,
            // and both need D, the result for A is D, B, C: D is already seen when C is visited. A
            // itself is in the set from the start and so is never listed.
            out.push_back(dep);
        }
    };
    visit(name);
    return out;
}

// A listed bundle without a hash gives an empty string; nullopt means the bundle is unknown.
std::optional<std::string> AssetBundleManifest::GetAssetBundleHash(const std::string& name) const {
    const auto* e = find(name);
    if (!e) return std::nullopt;
    return e->hash;
}

}  // namespace engine
