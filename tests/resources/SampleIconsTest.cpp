#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/SampleBundleLayout.h"

// Every picture the sample's game data and templates name must be in the sample: a name without its file
// shows as a plain square on the screen that asks for it.
namespace {

namespace fs = std::filesystem;
namespace json = boost::json;

const fs::path kIconSample = fs::path(GAME_SOURCE_DIR) / "assets" / "sample";

json::value readIconJson(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    return json::parse(text);
}

// The bundles of the sample's layout, each with the folder its assets come from.
std::map<std::string, fs::path> iconBundleFolders() {
    std::map<std::string, fs::path> folders;
    for (const auto& bundle : bundleLayout(kIconSample)) folders[bundle.name] = bundle.folder;
    return folders;
}

// The texts of a value: a text, a list of texts, or a text that holds a JSON list of texts.
void iconTexts(const json::value& v, std::vector<std::string>& out) {
    if (v.is_array()) {
        for (const auto& e : v.as_array()) iconTexts(e, out);
    } else if (v.is_string()) {
        const std::string s(v.as_string());
        if (s.starts_with("[")) {
            boost::system::error_code ec;
            const auto inner = json::parse(s, ec);
            if (!ec) return iconTexts(inner, out);
        }
        if (!s.empty()) out.push_back(s);
    }
}

// Where the client looks for a row's picture: a bundle of the layout, a folder of the built-in
// sprites ("UI/..."), "=" for a bundle of the picture's own name, or, when both are empty, the bundle the
// value names ("<bundle>:<sprite>").
struct IconSource {
    std::string table;
    std::string field;  // a row's key, or the value of a config row when `table` is "config"
    std::string bundle;
    std::string builtIn;
};

const std::vector<IconSource>& iconSources() {
    static const std::vector<IconSource> sources{
        {"item", "icon", "icon_item", ""},
        {"item", "iconbattle", "", ""},
        {"equip", "icon", "icon_item", ""},
        {"equip", "ck_icon", "icon_item", ""},
        {"equippart", "icon", "icon_item", ""},
        {"buff", "icon", "icon_buff", ""},
        {"bullet", "icon", "icon_accessory", ""},
        {"room", "modicon", "icon_mod", ""},
        {"scene", "thumb", "=", ""},
        {"score", "icon", "icon_score", ""},
        {"score", "step_icon", "icon_score", ""},
        {"driver", "head", "icon_driver", ""},
        {"driver", "icon", "icon_driver", ""},
        {"driverskill", "icon", "icon_item", ""},
        {"active", "bigicon", "icon_active", ""},
        {"military", "icon", "icon_military", ""},
        {"legion", "legionlvicon", "icon_legionlv", ""},
        {"skin", "icon", "icon_skin", ""},
        {"accessory", "icon", "icon_accessory", ""},
        {"accessory_base", "icon", "icon_accessory", ""},
        {"accessory_suite", "icon", "icon_accessory", ""},
        {"quest", "icon", "", "UI/Icon/icon_achieve/"},
        {"tanktree", "typeicon", "", ""},
        {"config", "loading.random.icon", "", "UI/"},
    };
    return sources;
}

bool builtInSpriteExists(const std::string& name) {
    return fs::is_regular_file(kIconSample / "sprites" / (name + ".png"));
}

TEST(SampleIconsTest, EveryPictureAGameDataRowNamesIsInItsBundle) {
    const auto folders = iconBundleFolders();
    const auto data = readIconJson(kIconSample / "data" / "data.json").as_object();
    std::set<std::string> missing;
    for (const auto& source : iconSources()) {
        const auto* table = data.if_contains(source.table);
        ASSERT_NE(table, nullptr) << source.table;
        std::vector<std::string> names;
        if (source.table == "config") {
            iconTexts(table->at(source.field).at("value"), names);
        } else {
            for (const auto& row : table->as_object())
                if (const auto* v = row.value().as_object().if_contains(source.field)) iconTexts(*v, names);
        }
        for (const auto& name : names) {
            const std::string where = source.table + "." + source.field + " '" + name + "'";
            if (!source.builtIn.empty()) {
                if (!builtInSpriteExists(source.builtIn + name))
                    missing.insert(where + " in " + source.builtIn);
                continue;
            }
            std::string bundle = source.bundle, sprite = name;
            if (bundle == "=") {
                bundle = name;
            } else if (bundle.empty()) {
                const auto colon = name.find(':');
                bundle = name.substr(0, colon);
                sprite = colon == std::string::npos ? std::string() : name.substr(colon + 1);
            }
            const auto folder = folders.find(bundle);
            if (folder == folders.end())
                missing.insert(where + ": no bundle " + bundle);
            else if (!fs::is_regular_file(folder->second / (sprite + ".png")))
                missing.insert(where + " in " + bundle);
        }
    }
    for (const auto& m : missing) ADD_FAILURE() << "missing: " << m;
}

// A template names a built-in sprite by its path ("UI/Garage/seat_lock", "icon_item/ui_coin"): in an
// image's sprite and in any field whose text starts with a folder of the built-in sprites.
void templateSprites(const json::value& node, const std::set<std::string>& tops, const std::string& file,
                     std::set<std::string>& missing) {
    const auto& obj = node.as_object();
    if (const auto* components = obj.if_contains("components")) {
        for (const auto& c : components->as_array()) {
            const auto* fields = c.as_object().if_contains("fields");
            if (!fields) continue;
            for (const auto& [key, value] : fields->as_object()) {
                std::vector<std::string> names;
                iconTexts(value, names);
                for (const auto& name : names) {
                    const auto slash = name.find('/');
                    const bool named = key == "sprite" ||
                                       (slash != std::string::npos && tops.contains(name.substr(0, slash)));
                    if (named && !builtInSpriteExists(name))
                        missing.insert(file + ": " + std::string(key) + " '" + name + "'");
                }
            }
        }
    }
    if (const auto* children = obj.if_contains("children"))
        for (const auto& child : children->as_array()) templateSprites(child, tops, file, missing);
}

TEST(SampleIconsTest, EverySpriteATemplateNamesIsABuiltInSprite) {
    std::set<std::string> tops;
    for (const auto& entry : fs::directory_iterator(kIconSample / "sprites"))
        if (entry.is_directory()) tops.insert(entry.path().filename().string());
    std::set<std::string> missing;
    std::size_t templates = 0;
    for (const auto* folder : {"Prefab", "scenes"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kIconSample / folder)) {
            if (entry.path().extension() != ".json") continue;
            const auto doc = readIconJson(entry.path());
            if (!doc.is_object()) continue;
            ++templates;
            templateSprites(doc, tops, fs::relative(entry.path(), kIconSample).string(), missing);
        }
    }
    EXPECT_GT(templates, 100u);  // the walk reached the sample's templates
    for (const auto& m : missing) ADD_FAILURE() << "missing: " << m;
}

}  // namespace
