/*
 * Loads zip bundles into memory and writes them. LoadFromMemory walks the archive twice: once for
 * the manifest, which names the wanted entries, and once to unpack those entries into the bundle's
 * map. Both passes use walk, which hands entries to a visitor, and readEntry, which holds the
 * unpacked bytes to one shared budget. Bad or missing content throws EngineError, so a caller gets
 * a whole bundle or none. Lookups then go through find until Unload empties the map.
 */
#include "engine/AssetBundle.h"

#include <archive.h>
#include <archive_entry.h>

#include <boost/json.hpp>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "engine/EngineError.h"

namespace engine {
namespace {

namespace json = boost::json;

// Owns the reader handle, so an EngineError thrown out of walk or its visitor still frees it.
struct ReadArchive {
    archive* a = archive_read_new();
    ~ReadArchive() { archive_read_free(a); }
};
struct WriteArchive {
    archive* a = archive_write_new();
    ~WriteArchive() { archive_write_free(a); }
};

// libarchive leaves the text null for some failures.
std::string archiveError(archive* a) {
    const char* text = archive_error_string(a);
    return text ? text : "unknown archive error";
}

// What an entry may still unpack to: its declared size, and what is left of the bundle's budget.
struct EntryLimit {
    std::optional<std::uint64_t> declared;
    std::uint64_t budget = 0;
};

// Unpacks the current entry in chunks of up to 16384 bytes. Each chunk is counted before it is
// kept, so the result never grows past a limit, however far the entry expands. With a declared
// size of 20000, a first chunk of 16384 passes and a second of 5000 brings the sum to 21384 and
// throws. An entry with no declared size is held to the budget alone.
std::string readEntry(archive* a, const std::string& name, const EntryLimit& limit) {
    std::string data;
    char buffer[16384];
    for (;;) {
        const la_ssize_t n = archive_read_data(a, buffer, sizeof buffer);
        if (n < 0) throw EngineError("bundle entry " + name + " is damaged: " + archiveError(a));
        if (n == 0) return data;
        const std::uint64_t size = data.size() + static_cast<std::uint64_t>(n);
        if (limit.declared && size > *limit.declared)
            throw EngineError("bundle entry " + name + " is larger than its declared " +
                              std::to_string(*limit.declared) + " bytes");
        if (size > limit.budget) throw EngineError("bundle entry " + name + " exceeds the bundle size limit");
        data.append(buffer, static_cast<std::size_t>(n));
    }
}

// A missing key gives an empty list, but a value of another kind, null included, throws.
std::vector<std::string> stringArray(const json::object& o, const char* key) {
    std::vector<std::string> out;
    const auto* v = o.if_contains(key);
    if (!v) return out;
    if (!v->is_array()) throw EngineError(std::string("bundle manifest: ") + key + " is not a list");
    for (const auto& item : v->as_array()) {
        if (!item.is_string())
            throw EngineError(std::string("bundle manifest: ") + key + " holds a non-name");
        out.emplace_back(item.as_string());
    }
    return out;
}

}  // namespace

// Compares whole parts between slashes, so "a..b" passes while "a/../b" and "a//b" do not.
bool isSafeRelativeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    // The cast keeps bytes of 0x80 and up, as in UTF-8 names, from turning negative where char is
    // signed and counting as control characters.
    for (char c : name)
        if (c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        const auto end = std::min(name.find('/', start), name.size());
        const auto part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// An asset is found by its full name, or by its name without the extension ("data" for "data.json")
// when one asset alone has that stem.
std::map<std::string, std::string>::const_iterator AssetBundle::find(const std::string& assetName) const {
    auto it = assets_.find(assetName);
    if (it != assets_.end()) return it;
    auto found = assets_.end();
    // The map is sorted, so names that begin with the stem and a dot lie together from lower_bound
    // on, and the loop can stop at the first that does not.
    for (auto at = assets_.lower_bound(assetName + ".");
         at != assets_.end() && at->first.starts_with(assetName + "."); ++at) {
        // A second dot means a longer stem: "data" does not find "data.tar.gz", though "data.tar"
        // does.
        if (at->first.find('.', assetName.size() + 1) != std::string::npos) continue;
        // Two candidates, such as "data.json" and "data.txt", count as no match; the caller must
        // then give the full name.
        if (found != assets_.end()) return assets_.end();
        found = at;
    }
    return found;
}

bool AssetBundle::Contains(const std::string& assetName) const {
    return find(assetName) != assets_.end();
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : assets_) names.push_back(name);
    return names;
}

// Returns a copy, so the bytes outlive a later Unload. An ambiguous stem gives nullopt, just as a
// missing asset does.
std::optional<std::string> AssetBundle::LoadAsset(const std::string& assetName) const {
    auto it = find(assetName);
    if (it == assets_.end()) return std::nullopt;
    return it->second;
}

void AssetBundle::Unload() {
    assets_.clear();
    unloaded_ = true;
}

namespace {

using EntryVisitor = std::function<bool(archive*, const std::string&, std::optional<std::uint64_t> declared)>;

// Walks the archive's regular entries; the visitor reads the data of the ones it wants and says
// whether to go on.
void walk(std::string_view bytes, const EntryVisitor& visit) {
    ReadArchive r;
    archive_read_support_format_zip(r.a);
    // libarchive reads straight from the caller's bytes, so they must stay in place until the walk
    // ends.
    if (archive_read_open_memory(r.a, bytes.data(), bytes.size()) != ARCHIVE_OK)
        throw EngineError("not a bundle archive: " + archiveError(r.a));
    archive_entry* entry = nullptr;
    for (;;) {
        const int rc = archive_read_next_header(r.a, &entry);
        if (rc == ARCHIVE_EOF) return;
        if (rc != ARCHIVE_OK) throw EngineError("bundle archive is damaged: " + archiveError(r.a));
        if (archive_entry_filetype(entry) != AE_IFREG) continue;
        const char* path = archive_entry_pathname(entry);
        std::optional<std::uint64_t> declared;
        if (archive_entry_size_is_set(entry) && archive_entry_size(entry) >= 0)
            declared = static_cast<std::uint64_t>(archive_entry_size(entry));
        // The visitor has to read the data during this call, because the next header moves the
        // handle past it.
        if (!path || !visit(r.a, path, declared)) return;
    }
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path,
                                                       std::uint64_t maxBytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw EngineError("bundle file cannot be read: " + path.string());
    // Read whole in one pass: a character at a time takes a sanitizer build a second per few megabytes.
    std::ostringstream whole;
    whole << in.rdbuf();
    const std::string bytes = std::move(whole).str();
    try {
        return LoadFromMemory(bytes, maxBytes);
    } catch (const EngineError& e) {
        throw EngineError(path.string() + ": " + e.what());
    }
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string_view bytes, std::uint64_t maxBytes) {
    std::optional<std::string> manifestText;
    // The manifest may lie anywhere in the archive, so this pass looks for it alone. Write puts it
    // first, which ends the pass at the first entry.
    walk(bytes, [&](archive* a, const std::string& path, std::optional<std::uint64_t> declared) {
        if (path != kManifestEntry) return true;
        manifestText = readEntry(a, path, {declared, maxBytes});
        return false;
    });
    if (!manifestText) throw EngineError(std::string("bundle archive has no ") + kManifestEntry);

    auto bundle = std::make_shared<AssetBundle>();
    // A set, so that a name listed twice counts once; the second pass compares its size with the
    // number of assets loaded to know when to stop.
    std::set<std::string> wanted;
    try {
        const auto doc = json::parse(*manifestText);
        const auto& o = doc.as_object();
        bundle->name_ = std::string(o.at("name").as_string());
        if (const auto* v = o.if_contains("variant"); v && v->is_string())
            bundle->variant_ = std::string(v->as_string());
        bundle->dependencies_ = stringArray(o, "dependencies");
        for (auto& name : stringArray(o, "assets")) {
            if (!isSafeRelativeName(name) || name == kManifestEntry)
                throw EngineError("bundle manifest names a bad asset: " + name);
            wanted.insert(std::move(name));
        }
    } catch (const EngineError&) {
        throw;
    } catch (const std::exception& e) {
        throw EngineError(std::string("bundle manifest is not valid: ") + e.what());
    }

    // The manifest counts against maxBytes too. With 1000 allowed and a manifest of 200, the first
    // asset may take 800; if it takes 300, the next may take 500. readEntry never returns more
    // than its budget, so unpacked stays within maxBytes and the subtraction below cannot wrap.
    std::uint64_t unpacked = manifestText->size();
    try {
        walk(bytes, [&](archive* a, const std::string& path, std::optional<std::uint64_t> declared) {
            // When the archive repeats a path, the first entry is kept and later ones are left
            // unread.
            if (wanted.count(path) && !bundle->assets_.count(path)) {
                auto data = readEntry(a, path, {declared, maxBytes - unpacked});
                unpacked += data.size();
                bundle->assets_.emplace(path, std::move(data));
            }
            // Stops once every wanted asset is in; with none listed, that is at the first entry.
            return bundle->assets_.size() < wanted.size();
        });
    } catch (const EngineError& e) {
        throw EngineError("bundle " + bundle->name_ + ": " + e.what());
    }
    for (const auto& name : wanted)
        if (!bundle->assets_.count(name))
            throw EngineError("bundle " + bundle->name_ + " lacks its asset " + name);
    return bundle;
}

void AssetBundle::Write(const std::filesystem::path& path, const Contents& contents) {
    json::object manifest;
    manifest["name"] = contents.name;
    manifest["variant"] = contents.variant;
    json::array deps, names;
    for (const auto& d : contents.dependencies) deps.emplace_back(d);
    for (const auto& [name, bytes] : contents.assets) names.emplace_back(name);
    manifest["dependencies"] = std::move(deps);
    manifest["assets"] = std::move(names);
    const std::string manifestText = json::serialize(manifest);

    WriteArchive w;
    archive_write_set_format_zip(w.a);
    if (archive_write_open_filename(w.a, path.c_str()) != ARCHIVE_OK)
        throw EngineError("bundle file cannot be written: " + path.string());
    auto add = [&](const std::string& name, const std::string& bytes) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, name.c_str());
        archive_entry_set_size(entry, static_cast<la_int64_t>(bytes.size()));
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_perm(entry, 0644);
        // A fixed time keeps a rebuilt bundle byte for byte the same, so its digest does not change.
        archive_entry_set_mtime(entry, 0, 0);
        const bool ok =
            archive_write_header(w.a, entry) == ARCHIVE_OK &&
            archive_write_data(w.a, bytes.data(), bytes.size()) == static_cast<la_ssize_t>(bytes.size());
        // Freed before the throw, since nothing else owns the entry.
        archive_entry_free(entry);
        if (!ok) throw EngineError("bundle entry " + name + " cannot be written: " + archiveError(w.a));
    };
    add(kManifestEntry, manifestText);
    for (const auto& [name, bytes] : contents.assets) add(name, bytes);
    // Closing writes the zip's central directory, so a full disk may show only here. The
    // destructor's free would drop that error.
    if (archive_write_close(w.a) != ARCHIVE_OK)
        throw EngineError("bundle file cannot be written: " + path.string());
}

}  // namespace engine
