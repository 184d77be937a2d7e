#pragma once
#include <boost/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// One bundle of an asset folder's layout ("bundles/bundles.json"): where its assets come from, the
// folder its "source" names below bundles/ or else the folder of its own name, and whether the layout
// lists its files one by one.
struct LayoutBundle {
    std::string name;
    std::filesystem::path folder;
    bool listsFiles = false;
};

// The bundles of the layout in `assets`, in the layout's order.
inline std::vector<LayoutBundle> bundleLayout(const std::filesystem::path& assets) {
    std::ifstream in(assets / "bundles" / "bundles.json", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    const boost::json::value layout = boost::json::parse(text);
    std::vector<LayoutBundle> bundles;
    for (const auto& b : layout.at("bundles").as_array()) {
        const auto& row = b.as_object();
        LayoutBundle bundle;
        bundle.name = std::string(row.at("name").as_string());
        const auto* source = row.if_contains("source");
        bundle.folder = assets / "bundles" / (source ? std::string(source->as_string()) : bundle.name);
        bundle.listsFiles = row.contains("files");
        bundles.push_back(std::move(bundle));
    }
    return bundles;
}
