#pragma once
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class ItemPanel;

// A notice paragraph: its title and its lines.
struct activesysnotice {
    std::string title;
    std::vector<std::string> contents;
};
// One icon of an icon line: a reward id, its count and its lifetime in seconds.
struct sysnoticeiconitemcntentinfo {
    std::string itemid;
    std::int32_t count = 0;
    std::int32_t time = 0;
};
// One line: a text, or the icons of an icon line "(((id*count*seconds,...)))".
struct sysNoticeContentItemInfo {
    std::optional<std::string> textcontent;
    std::vector<sysnoticeiconitemcntentinfo> iconscontent;
};

namespace notices {
// The paragraphs of a notice body; a body or paragraph that is not a JSON array is skipped and logged.
std::vector<activesysnotice> parseBody(const std::string& content);
// A line as text or as icons; an icon item with fewer than three fields is skipped and logged.
sysNoticeContentItemInfo parseLine(const std::string& line);
// The icon of a reward id in an icon line; empty when no table knows it.
std::string iconOf(const std::string& itemid);
// The text under an icon: its lifetime when it has one, else "×count", else nothing.
std::string iconText(const sysnoticeiconitemcntentinfo& icon);
}  // namespace notices

// A paragraph of a notice page.
class SysNoticeContentItem : public ObjectCache, public IPanelItem {
public:
    static constexpr const char* kTemplate = "Prefab/UI/Panel/SysNoticeContentItem";

    engine::Ref<engine::GameObject> Title, Content;
    engine::Ref<engine::ui::Text> Title_text;
    engine::Ref<ItemPanel> TextItemPanel;

    // An activesysnotice.
    void itemRefresh(const std::any& value) override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override { ObjectCache::objDisable(poolroot); }

    static void describe(engine::TypeBuilder<SysNoticeContentItem>& t);
};

// A line of a paragraph: text, or a row of icons.
class SysNoticeContentItem_textitem : public ObjectCache, public IPanelItem {
public:
    static constexpr const char* kTemplate = "Prefab/UI/Panel/SysNoticeContentItem_textitem";

    engine::Ref<engine::GameObject> textpart, iconpart;
    engine::Ref<engine::ui::Text> Contenttext;
    engine::Ref<ItemPanel> iconpanel;

    // A sysNoticeContentItemInfo.
    void itemRefresh(const std::any& value) override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override { ObjectCache::objDisable(poolroot); }

    static void describe(engine::TypeBuilder<SysNoticeContentItem_textitem>& t);
};

// One icon of an icon line.
class sysNoticeIconContentItem : public ObjectCache, public IPanelItem {
public:
    static constexpr const char* kTemplate = "Prefab/UI/Panel/sysNoticeIconContentItem";

    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> iconDes;

    // A sysnoticeiconitemcntentinfo.
    void itemRefresh(const std::any& value) override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override { ObjectCache::objDisable(poolroot); }

    static void describe(engine::TypeBuilder<sysNoticeIconContentItem>& t);
};

}  // namespace game
