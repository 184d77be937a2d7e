/*
 * Walks the sample prefab templates as plain JSON and reports item panels whose declared pivot
 * does not suit the scroll they sit in. Two passes run over a document: collectScrolls maps the
 * content path named by a scroll view to that scroll's fields, then checkLists rebuilds paths from
 * node names and looks them up. The first pass must finish before the second, because a panel is
 * judged by its scroll's fields.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

namespace tjson = boost::json;

// Made afresh for each document, since two prefabs may contain the same path.
struct TemplateScan {
    std::map<std::string, tjson::object> scrolls;  // content path -> the scroll view's fields
    std::vector<std::string> faults;
};

const tjson::object* componentOf(const tjson::object& node, const char* type) {
    if (const auto* list = node.if_contains("components"); list && list->is_array())
        for (const auto& c : list->as_array())
            if (c.is_object() && c.as_object().contains("type") && c.as_object().at("type") == type)
                return &c.as_object();
    return nullptr;
}

// Accepts null, so it can wrap componentOf directly when a node lacks the component.
const tjson::object* fieldsOf(const tjson::object* component) {
    if (!component) return nullptr;
    const auto* fields = component->if_contains("fields");
    return fields && fields->is_object() ? &fields->as_object() : nullptr;
}

void collectScrolls(const tjson::value& node, TemplateScan& scan) {
    if (!node.is_object()) return;
    if (const auto* fields = fieldsOf(componentOf(node.as_object(), "ScrollRect")))
        if (const auto* content = fields->if_contains("content"); content && content->is_string())
            scan.scrolls[std::string(content->as_string())] = *fields;
    if (const auto* children = node.as_object().if_contains("children"); children && children->is_array())
        for (const auto& child : children->as_array()) collectScrolls(child, scan);
}

// A missing or non-boolean key counts as false, so a scroll without "horizontal" passes as not
// horizontal, while one without "vertical" is not checked.
bool flag(const tjson::object& fields, const char* key) {
    const auto* v = fields.if_contains(key);
    return v && v->is_bool() && v->as_bool();
}

// Index 1 is the y part: anchorMin [0, 1] with anchorMax [1, 1] passes, while [0, 0] with [1, 1]
// stretches over the height and does not.
bool topAnchored(const tjson::object& node) {
    const auto* rect = fieldsOf(componentOf(node, "RectTransform"));
    if (!rect) return false;
    const auto* lo = rect->if_contains("anchorMin");
    const auto* hi = rect->if_contains("anchorMax");
    return lo && hi && lo->is_array() && hi->is_array() && lo->as_array().size() == 2 &&
           hi->as_array().size() == 2 && lo->as_array()[1].to_number<double>() == 1.0 &&
           hi->as_array()[1].to_number<double>() == 1.0;
}

void checkLists(const tjson::value& node, const std::string& parent, TemplateScan& scan) {
    if (!node.is_object()) return;
    const auto& o = node.as_object();
    const auto* name = o.if_contains("name");
    // The root adds no leading slash: "A" with child "B" gives "A" and then "A/B", the form a
    // scroll's content string must have to match.
    const std::string path = (parent.empty() ? "" : parent + "/") +
                             (name && name->is_string() ? std::string(name->as_string()) : "");
    const auto scroll = scan.scrolls.find(path);
    const auto* panel = componentOf(o, "ItemPanel");
    if (panel && componentOf(o, "VerticalLayoutGroup") && scroll != scan.scrolls.end() &&
        flag(scroll->second, "vertical") && !flag(scroll->second, "horizontal") && topAnchored(o)) {
        const auto* fields = fieldsOf(panel);
        const auto* pivot = fields ? fields->if_contains("pivot") : nullptr;
        // A missing pivot is a fault too, and so is 1.0, which parses as a double.
        if (!pivot || !pivot->is_int64() || pivot->as_int64() != 1) scan.faults.push_back(path);
    }
    if (const auto* children = o.if_contains("children"); children && children->is_array())
        for (const auto& child : children->as_array()) checkLists(child, path, scan);
}

// A list in a column that scrolls up and down is laid out as a column: its refresh sizes the content by
// the rows' height, so the rows past the view can be reached. The orientation is never left to a default.
TEST(ItemPanelTemplates, EveryScrolledColumnDeclaresItsVerticalOrientation) {
    // The iterator throws if this folder does not exist, so a wrong path fails the test.
    const auto root = std::filesystem::path(GAME_SOURCE_DIR) / "assets/sample/Prefab";
    std::vector<std::string> faults;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        boost::system::error_code error;
        const auto doc = tjson::parse(text.str(), error);
        if (error) continue;
        TemplateScan scan;
        collectScrolls(doc, scan);
        checkLists(doc, "", scan);
        // Faults are gathered over all files, so one run names them together.
        for (const auto& f : scan.faults) faults.push_back(entry.path().filename().string() + ": " + f);
    }
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

}  // namespace
