// tank-bundle SOURCE OUT: packs the bundle folders of SOURCE into ".pkg" bundles in OUT, with the
// bundle layout ("manifests") and the asset list (assets.json.pkg) that the loader checks downloads with.
// bundles.json names the bundles in build order: {"bundles": [{"name", "dependencies", "source"}]}.
#include <algorithm>
#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include "engine/AssetBundle.h"
#include "engine/AssetBundleManifest.h"
#include "engine/Digest.h"

namespace fs = std::filesystem;
namespace json = boost::json;

namespace {

// Binary mode keeps the bytes as they are on disk. An empty file gives an empty string, while one
// that cannot be opened throws, which main turns into exit code 1.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!(out << text)) throw std::runtime_error("cannot write " + path.string());
}

// The files of a bundle folder, by their path inside it.
std::vector<std::pair<std::string, std::string>> assetsOf(const fs::path& folder) {
    std::vector<std::pair<std::string, std::string>> assets;
    for (const auto& item : fs::recursive_directory_iterator(folder)) {
        if (!item.is_regular_file()) continue;
        assets.emplace_back(fs::relative(item.path(), folder).generic_string(), readFile(item.path()));
    }
    // Directory iteration has no defined order. Sorting by path hands the bundle writer the same
    // sequence for the same files, whatever the file system.
    std::sort(assets.begin(), assets.end());
    return assets;
}

json::object listEntry(const fs::path& file, const std::vector<std::string>& deps) {
    json::array d;
    for (const auto& dep : deps) d.emplace_back(dep);
    const auto size = static_cast<std::int64_t>(fs::file_size(file));
    // The name loses just its last extension, so a variant survives: "tank.hd.pkg" gives
    // "tank.hd". Size and hash are read from the file on disk, so the bundle must be completely
    // written before this is called.
    return json::object{{"f", file.stem().string()},
                        {"b", size},
                        {"rb", size},
                        {"d", std::move(d)},
                        {"c", *engine::Sha256HexOfFile(file)}};
}

// A bundle's sources: the folder of its name beside bundles.json, or the folder its "source" names
// relative to it (so the loose sample files and their bundle share one copy), limited to its "files"
// when it lists them.
struct Source {
    fs::path folder;
    std::vector<std::string> files;
};

// Reads the same text that main gives to AssetBundleManifest::Parse, this time for where the files
// of each bundle lie. An entry without a "name" throws, because at() does.
std::map<std::string, Source> sourcesOf(const fs::path& source, const std::string& layoutText) {
    std::map<std::string, Source> sources;
    const json::value layout = json::parse(layoutText);
    for (const auto& item : layout.at("bundles").as_array()) {
        const auto& o = item.as_object();
        const std::string name(o.at("name").as_string());
        Source& s = sources[name];
        const auto* from = o.if_contains("source");
        s.folder = from ? source / std::string(from->as_string()) : source / name;
        if (const auto* files = o.if_contains("files"))
            for (const auto& file : files->as_array()) s.files.emplace_back(file.as_string());
    }
    return sources;
}

std::vector<std::pair<std::string, std::string>> assetsOf(const Source& source) {
    auto assets = assetsOf(source.folder);
    // No "files" list, or an empty one, means the whole folder.
    if (source.files.empty()) return assets;
    std::erase_if(assets, [&](const auto& asset) {
        return std::find(source.files.begin(), source.files.end(), asset.first) == source.files.end();
    });
    // A path occurs once in a folder, so equal counts prove that each listed file was found: three
    // listed and two found throws. A name listed twice throws as well, since it matches a single
    // file.
    if (assets.size() != source.files.size())
        throw std::runtime_error("a file listed for " + source.folder.string() + " is missing");
    return assets;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tank-bundle SOURCE OUT\n";
        return 2;
    }
    try {
        const fs::path source = argv[1], out = argv[2];
        fs::create_directories(out);
        const std::string layoutText = readFile(source / "bundles.json");
        auto layout = engine::AssetBundleManifest::Parse(layoutText);
        const auto sources = sourcesOf(source, layoutText);
        std::vector<engine::AssetBundleManifest::Entry> built;
        json::object list;
        for (const auto& name : layout.GetAllAssetBundles()) {
            // The name becomes a file name directly under OUT, so a slash is refused even if
            // isSafeRelativeName accepts it.
            if (!engine::isSafeRelativeName(name) || name.find('/') != std::string::npos)
                throw std::runtime_error("bad bundle name " + name);
            engine::AssetBundle::Contents c;
            c.name = name;
            // The variant is what follows the first dot: "tank.hd" gives "hd", "tank.hd.low" gives
            // "hd.low". A name without a dot leaves it unset.
            if (auto dot = name.find('.'); dot != std::string::npos) c.variant = name.substr(dot + 1);
            c.dependencies = layout.GetDirectDependencies(name);
            c.assets = assetsOf(sources.at(name));
            const fs::path file = out / (name + ".pkg");
            engine::AssetBundle::Write(file, c);
            // The hash comes from the finished file, so this has to follow Write. The entries
            // collected here become the layout after the loop.
            built.push_back({name, c.dependencies, *engine::Sha256HexOfFile(file)});
            list[name] = listEntry(file, c.dependencies);
        }
        engine::AssetBundle::Contents manifests;
        manifests.name = "manifests";
        manifests.assets.emplace_back("AssetBundleManifest", engine::AssetBundleManifest(built).ToJson());
        engine::AssetBundle::Write(out / "manifests.pkg", manifests);
        // The layout bundle is listed for download like the others, but has no entry in the
        // layout, which could not hold its own hash.
        list["manifests"] = listEntry(out / "manifests.pkg", {});
        if (fs::exists(source / "conf.json"))
            fs::copy_file(source / "conf.json", out / "conf.json", fs::copy_options::overwrite_existing);
        // Despite its extension this is plain JSON text, not a bundle. It is written last, so a
        // run that fails earlier leaves a former list as it was.
        writeFile(out / "assets.json.pkg", json::serialize(list));
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "tank-bundle: " << e.what() << "\n";
        return 1;
    }
}
