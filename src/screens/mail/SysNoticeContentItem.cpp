/*
 * Turns the JSON body of a notice into paragraphs, lines and icons and draws them as three nested
 * levels of pooled items. parseBody yields paragraphs with raw lines; the paragraph item
 * interprets these with parseLine, adds up their heights and passes them to its panel. A line item
 * shows its text or fills a further panel with icons, whose items get picture and caption from
 * iconOf and iconText. Each itemRefresh accepts one type and ignores a std::any that holds
 * another.
 */
#include "screens/mail/SysNoticeContentItem.h"

#include <fmt/format.h>
#include <boost/json.hpp>

#include <map>

#include "core/HelperConversions.h"
#include "data/DataAccessor.h"
#include "data/DataEquip.h"
#include "data/DataItem.h"
#include "data/EquipInfo.h"
#include "data/HelperTimeTexts.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/team_match/TeamMatchUi.h"
#include "ui/ItemPanel.h"

namespace game {

using namespace team_match;
namespace json = boost::json;

namespace notices {
namespace {

// The text form of a JSON element: a string as it stands, anything else serialised.
std::string textOf(const json::value& v) {
    return v.is_string() ? std::string(v.as_string()) : json::serialize(v);
}

// Empty pieces are kept: "a,,b" gives "a", "" and "b". An empty text gives one empty piece, so the
// result has at least one element.
std::vector<std::string> splitAt(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(sep, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

// A body of [["News","Hello","Bye"]] gives one paragraph titled News with the lines Hello and Bye.
// A broken paragraph is dropped by itself, while a broken body yields an empty list.
std::vector<activesysnotice> parseBody(const std::string& content) {
    std::vector<activesysnotice> out;
    json::error_code ec;
    const json::value body = json::parse(content, ec);
    if (ec || !body.is_array()) {
        engine::Debug::LogWarning("notice body is not a list of paragraphs");
        return out;
    }
    for (const json::value& element : body.as_array()) {
        json::value paragraph = element;
        // A paragraph may also come as a string that itself holds the JSON text of an array; it is
        // then parsed a second time.
        if (element.is_string()) paragraph = json::parse(element.as_string(), ec);
        if (ec || !paragraph.is_array() || paragraph.as_array().empty()) {
            engine::Debug::LogWarning("notice paragraph skipped: " + textOf(element));
            // Needed because an element that is already an array is not parsed and so does not
            // reset ec; it would be rejected for the error of the one before it.
            ec.clear();
            continue;
        }
        const auto& items = paragraph.as_array();
        activesysnotice p;
        // The first element is the title, the rest are lines, so an array of one gives a title
        // without lines. An element that is not a string is kept as its JSON text, the number 5 as
        // "5".
        p.title = textOf(items[0]);
        for (std::size_t i = 1; i < items.size(); ++i) p.contents.push_back(textOf(items[i]));
        out.push_back(std::move(p));
    }
    return out;
}

// "(((medal*5*0,power*20*3600)))" gives two icons: medal with count 5 and no lifetime, and power
// with count 20 and 3600 seconds. A line lacking either bracket group is plain text and is kept
// unchanged. Whether textcontent is set tells the two kinds apart for the callers.
sysNoticeContentItemInfo parseLine(const std::string& line) {
    sysNoticeContentItemInfo info;
    if (line.size() < 3 || !line.starts_with("(((") || !line.ends_with(")))")) {
        info.textcontent = line;
        return info;
    }
    // Cuts three characters from both ends: "(((medal*5*0)))" has 15, which leaves the 9 in the
    // middle. For "((()))" nothing remains, and the single empty item is skipped below, giving an
    // icon line without icons.
    const std::string inner = line.size() >= 6 ? line.substr(3, line.size() - 6) : std::string();
    for (const auto& item : splitAt(inner, ',')) {
        const auto fields = splitAt(item, '*');
        // Fields after the third are ignored.
        if (fields.size() < 3) {
            engine::Debug::LogWarning("notice icon skipped: " + item);
            continue;
        }
        info.iconscontent.push_back({fields[0], HelperConversions::hlpObjectToInt(fields[1]),
                                     HelperConversions::hlpObjectToInt(fields[2])});
    }
    return info;
}

// The fixed names come first, then the item table, then the equipment table. An id known to the
// item table is settled there: if it has no icon, the result is empty and the equipment is not
// consulted.
std::string iconOf(const std::string& itemid) {
    static const std::map<std::string, std::string> currencies{
        {"dollar", "ui_coin_more"},   {"crystal", "ui_jewe"}, {"medal", "icon_4734"},
        {"chestkey", "ui_chest_key"}, {"power", "ui_oil"},    {"score", "ui_score"},
        {"vip", "ui_viptime"},        {"vipexp", "ui_vippt"}};
    if (const auto it = currencies.find(itemid); it != currencies.end()) return it->second;
    const auto& data = DataAccessor::instance();
    if (const auto items = data.itmGetData(); items && items->datGetItem(itemid))
        return items->datGetItemIcon(itemid).value_or("");
    if (const auto equips = data.eqpGetData())
        if (const auto equip = equips->eqpGetEquip(itemid)) return equip->icon;
    return {};
}

// A lifetime takes precedence over the count. 86400 seconds, a full day, already use the D form
// and 3600 the HM form; without a lifetime a count of 5 reads "×5".
std::string iconText(const sysnoticeiconitemcntentinfo& icon) {
    if (icon.time >= 1)
        return icon.time > 86399 ? HelperTimeTexts::hlpGetCountDownTimeStringD(icon.time, true)
                                 : HelperTimeTexts::hlpGetCountDownTimeStringHM(icon.time, true);
    if (icon.count >= 1) return fmt::format("\u00d7{0}", icon.count);
    return {};
}

}  // namespace notices

namespace {

// Shared by the three item classes when they are enabled, so a reused item starts at scale 1
// whatever its last place left on it.
void scaleOne(engine::Transform* t) {
    t->setLocalScale({1, 1, 1});
}

// Used for the paragraph's total as well as for each line's own height, so both follow when a
// value changes here.
constexpr float kTitleHeight = 40, kTextHeight = 44, kIconHeight = 84;

// A row's height as its layout sees it.
void setHeight(engine::GameObject* go, float height) {
    // Either component may be absent; the other one still gets the height.
    if (auto* rect = go->GetComponent<engine::ui::RectTransform>())
        rect->setSizeDelta({rect->sizeDelta().x, height});
    if (auto* layout = go->GetComponent<engine::ui::LayoutElement>()) layout->preferredHeight = height;
}

// The rows reach the item template as std::any, so their element type must be the one that the
// item under this key casts to.
template <class Rows>
void fillList(const engine::Ref<ItemPanel>& panel, const Rows& rows, const char* key) {
    auto data = std::make_shared<PanelData>(rows.begin(), rows.end());
    if (auto* list = panel.get()) list->itpRefreshItem(data, key, nullptr);
}

}  // namespace

void SysNoticeContentItem::objEnable() {
    ObjectCache::objEnable();
    scaleOne(transform());
}

void SysNoticeContentItem::itemRefresh(const std::any& value) {
    const auto* paragraph = std::any_cast<activesysnotice>(&value);
    if (!paragraph) return;
    // Set in both directions, because a reused item may have had its title hidden by an earlier
    // paragraph.
    setActive(Title, !paragraph->title.empty());
    if (!paragraph->title.empty()) setText(Title_text, paragraph->title);
    setActive(Content, !paragraph->contents.empty());
    if (paragraph->contents.empty()) return;
    std::vector<sysNoticeContentItemInfo> lines;
    // A titled paragraph with two text lines and one icon row comes to 40 + 44 + 44 + 84 = 212.
    float height = paragraph->title.empty() ? 0 : kTitleHeight, linesHeight = 0;
    for (const auto& line : paragraph->contents) {
        lines.push_back(notices::parseLine(line));
        // An icon line counts with the full icon height even if all its icons were skipped in
        // parsing.
        linesHeight += lines.back().textcontent ? kTextHeight : kIconHeight;
    }
    // The content box gets the height of the lines alone, the item as a whole that of the title as
    // well.
    if (auto* content = Content.get()) setHeight(content, linesHeight);
    setHeight(gameObject(), height + linesHeight);
    fillList(TextItemPanel, lines, SysNoticeContentItem_textitem::kTemplate);
}

void SysNoticeContentItem::describe(engine::TypeBuilder<SysNoticeContentItem>& t) {
    t.field("Title", &SysNoticeContentItem::Title)
        .field("Title_text", &SysNoticeContentItem::Title_text)
        .field("Content", &SysNoticeContentItem::Content)
        .field("TextItemPanel", &SysNoticeContentItem::TextItemPanel);
}

void SysNoticeContentItem_textitem::objEnable() {
    ObjectCache::objEnable();
    scaleOne(transform());
}

void SysNoticeContentItem_textitem::itemRefresh(const std::any& value) {
    const auto* line = std::any_cast<sysNoticeContentItemInfo>(&value);
    if (!line) return;
    // Repeats the choice made in the paragraph's sum, so the rows fill exactly the space reserved
    // for them.
    setHeight(gameObject(), line->textcontent ? kTextHeight : kIconHeight);
    if (line->textcontent) {
        setText(Contenttext, *line->textcontent);
        // The text part and the icon part exclude each other, and both are set since a reused item
        // may last have shown the other kind.
        setActive(textpart, true);
        setActive(iconpart, false);
        return;
    }
    setActive(textpart, false);
    setActive(iconpart, !line->iconscontent.empty());
    if (!line->iconscontent.empty())
        fillList(iconpanel, line->iconscontent, sysNoticeIconContentItem::kTemplate);
}

void SysNoticeContentItem_textitem::describe(engine::TypeBuilder<SysNoticeContentItem_textitem>& t) {
    t.field("textpart", &SysNoticeContentItem_textitem::textpart)
        .field("Contenttext", &SysNoticeContentItem_textitem::Contenttext)
        .field("iconpart", &SysNoticeContentItem_textitem::iconpart)
        .field("iconpanel", &SysNoticeContentItem_textitem::iconpanel);
}

void sysNoticeIconContentItem::objEnable() {
    ObjectCache::objEnable();
    scaleOne(transform());
}

void sysNoticeIconContentItem::itemRefresh(const std::any& value) {
    const auto* entry = std::any_cast<sysnoticeiconitemcntentinfo>(&value);
    if (!entry) return;
    if (const std::string name = notices::iconOf(entry->itemid); !name.empty()) {
        // Switched off before loading, so that a reused item does not show its former picture
        // beside the new caption.
        if (auto* image = icon.get()) image->setEnabled(false);
        loadSprite(icon, "icon_item", name);
    }
    setText(iconDes, notices::iconText(*entry));
}

void sysNoticeIconContentItem::describe(engine::TypeBuilder<sysNoticeIconContentItem>& t) {
    t.field("icon", &sysNoticeIconContentItem::icon).field("iconDes", &sysNoticeIconContentItem::iconDes);
}

}  // namespace game
