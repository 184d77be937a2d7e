/*
 * Draws one row of a ranking from a type-erased RankItemData and, on physics ticks, tells the
 * panel whether the player's own row is in sight. A refresh stores the list, panel and ranking key
 * first, then draws place, name, icons and value columns, and last the own-row highlight, which
 * reads the stored row and key. The row's place comes from the number in its game object's name,
 * so the object must be named before it is refreshed. Release to the pool undoes the highlight and
 * drops the row and the panel, which stops the tick work.
 */
#include "screens/results/RankItem.h"

#include <charconv>
#include <glm/geometric.hpp>

#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperStanding.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/social_activity/RankOrder.h"
#include "protocol/social_activity/social_ranking.h"
#include "screens/garage/GarageIcons.h"
#include "screens/results/RankIcons.h"
#include "screens/results/RankPanel.h"
#include "services/ModuleServices.h"
#include "ui/UIRoot.h"

namespace game {
namespace {

constexpr glm::vec4 kBlack{0, 0, 0, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};

// Keeps empty parts and returns at least one, so front() on the result is valid even for empty
// text. For example "a__b" by '_' gives "a", "" and "b".
std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(by, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

void enable(const engine::Ref<engine::ui::Image>& image, bool on) {
    if (auto* i = image.get()) i->setEnabled(on);
}

void enable(const engine::Ref<engine::ui::Text>& text, bool on) {
    if (auto* t = text.get()) t->setEnabled(on);
}

void show(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->setText(text);
}

}  // namespace

void RankItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

// Undoes what a "NULL" trailer or an own row leaves behind, so the next user of the pooled object
// starts visible and with white texts. The parsed key and object name stay cached, as each is
// compared with its source before reuse.
void RankItem::objDisable(engine::Transform* poolroot) {
    ObjectCache::objDisable(poolroot);
    if (auto* own = gameObject()->GetComponent<engine::ui::Image>()) own->setEnabled(true);
    if (auto* content = thisObj.get()) content->SetActive(true);
    rankData_ = nullptr;
    enable(lightBg, false);
    colourTexts(false);
    enable(property1Img, false);
    enable(property2Img, false);
    rankPanel = {};
    lastPosition = {0, 0, 0};
}

void RankItem::itemRefresh(const std::any& value) {
    // The pointer form of any_cast gives null for another type instead of throwing, and the row
    // then stays as it was.
    const auto* data = std::any_cast<RankItemData>(&value);
    if (!data) return;
    // Forgetting the last position makes the next tick test the row again, unless it lies within
    // 0.2 of the world origin.
    lastPosition = {0, 0, 0};
    clock_ = &gameObject()->engine().clock();
    scrollRectTrans = data->trans;
    rankPanel = data->rankPanel;
    itemType = data->type;
    if (itemType == "NULL") {
        // The blank trailer row: room below the last row for the pinned own strip.
        rankData_ = nullptr;
        if (auto* own = gameObject()->GetComponent<engine::ui::Image>()) own->setEnabled(false);
        if (auto* content = thisObj.get()) content->SetActive(false);
        return;
    }
    itemRefresh_Default(data->data.second);
}

// Splits the ranking key once per itemType, because IsShow needs it on physics ticks.
// "termscore_1_0" gives type "termscore", term "1" and place "0"; text without exactly three parts
// is taken whole as the type. The returned reference points into the cache, so its strings change
// once itemType does and key() is called again.
const RankItem::Key& RankItem::key() const {
    if (key_.of == itemType && !key_.type.empty()) return key_;
    const auto parts = split(itemType, '_');
    key_.of = itemType;
    key_.type = parts.size() == 3 ? parts[0] : itemType;
    key_.term = parts.size() == 3 ? parts[1] : "0";
    key_.place = parts.size() == 3 ? parts[2] : "0";
    key_.legion = HelperStanding::IsLegionRank(parts.front());
    return key_;
}

void RankItem::itemRefresh_Default(const std::shared_ptr<protocol::Rank>& row) {
    rankData_ = row;
    if (auto* content = thisObj.get()) content->SetActive(true);
    const Key& parts = key();
    const std::string& type = parts.type;
    const std::string& term = parts.term;
    const std::string& place = parts.place;
    // A pooled row keeps its name ("item&<i>") from one refresh to the next.
    if (const std::string& named = gameObject()->name(); named != namedAs_ || objName.empty()) {
        objName = split(named, '&');
        namedAs_ = named;
    }
    idx = 1;
    // The number in the name counts from zero and places count from one: "item&4" gives idx 5. A
    // name without '&', or with no readable number after it, gives 1.
    if (objName.size() > 1) {
        std::int32_t at = 0;
        std::from_chars(objName[1].data(), objName[1].data() + objName[1].size(), at);
        idx = at + 1;
    }
    show(rankId, std::to_string(idx));
    // Places 1 to 3 show a sprite instead of the number; the two widgets are switched oppositely,
    // so a reused row never shows both.
    const bool top = idx >= 1 && idx <= 3;
    enable(rankId, !top);
    if (auto* img = RankIdImg.get()) {
        img->setEnabled(top);
        if (top) img->setSprite(idx == 1 ? RankId1Sp : idx == 2 ? RankId2Sp : RankId3Sp);
    }
    // A null row gets its place drawn and nothing more. Everything below, Property1Img included,
    // may rely on rankData_ being set.
    if (!row) return;
    if (auto* label = name.get()) {
        label->setSupportRichText(false);
        label->setText(row->name().value_or(""));
    }
    const bool legion = HelperStanding::IsLegionRank(type);
    // A legion with country "0" takes emblem "1". This writes to the shared row itself, so other
    // holders of that row see the new value too.
    if (legion && row->country() == "0") row->set_country("1");
    rank_icons::loadRankIcon(flag, legion, row->country());
    rank_icons::showVip(vipImg, row->vip());
    const std::string value = row->value().value_or("");
    const auto whole = static_cast<std::int32_t>(protocol::RankOrder::integerPart(value));
    show(property1Tx, std::to_string(whole));
    if (type == "termscore" || legion)
        Property1Img(type, whole, place);
    else
        enable(property1Img, false);
    const auto types = DataAccessor::instance().configGetData()->dtcGetRankTypeData(type);
    // The second column is hidden when the type has no third text key, and also for term "1"
    // whatever the type.
    if (types.uiKey3.value_or("").empty() || term == "1") {
        enable(property2Img, false);
        enable(property2Tx, false);
    } else if (type == "termscore" || legion) {
        Property2(type, place);
    }
    // Comes after the row and key are stored, since the own-row test compares the two with the
    // player.
    SelfLightBg();
}

// Chooses the icon beside the first value. A term score gets its band icon from the score and the
// row's call level; a legion ranking gets the reward icon for idx, and just for place "0". idx and
// rankData_ must be set before the call.
void RankItem::Property1Img(const std::string& type, std::int32_t value, const std::string& place) {
    if (type == "termscore") {
        loadIcon(property1Img, "icon_score",
                 rank_icons::scoreIcon(value, rankData_->calllv(), "Challenger-1"));
        return;
    }
    if (place != "0") return enable(property1Img, false);
    const auto config = DataAccessor::instance().configGetData();
    const auto look =
        rank_icons::rewardLook(config->dtcGetLegionRankBaseRewardData(type, idx), std::string("lgoldcup"));
    // A reward look without a description means that this place has nothing to show, so the icon
    // of an earlier refresh is hidden.
    if (look.des.value_or("").empty()) return enable(property1Img, false);
    loadIcon(property1Img, look.bundle, look.icon.value_or(""));
}

// Any place other than "0" skips the reward lookup through the short circuit. Both that case and a
// reward that cannot be shown end with the icon and count hidden.
void RankItem::Property2(const std::string& type, const std::string& place) {
    if (place != "0" || !rank_icons::showRewardCount(property2Tx, property2Img,
                                                     rank_icons::placeReward(type, idx), std::nullopt))
        Property2State(false);
}

void RankItem::Property2State(bool enable_) {
    enable(property2Img, enable_);
    enable(property2Tx, enable_);
}

void RankItem::Property22() {
    enable(property1Img, false);
    enable(property2Img, false);
    enable(property2Tx, true);
}

// Tells whether the row is the player's own. Legion rankings carry legion ids, so guid is compared
// with the host legion there and with the user id elsewhere. No row, or no logged-in user for a
// player ranking, counts as not own.
bool RankItem::IsShow() const {
    if (!rankData_) return false;
    if (key().legion) return rankData_->guid() == LegionCaster::GetHostLegionId();
    const Player* player = Player::current();
    return player && player->user && rankData_->guid() == player->user->id();
}

// Dark texts go with the light background of the own row, white ones with all others; the split
// line follows the same colour.
void RankItem::colourTexts(bool dark) {
    const glm::vec4 colour = dark ? kBlack : kWhite;
    for (const auto* text : {&name, &rankId, &property1Tx, &property2Tx})
        if (auto* t = text->get()) t->setColor(colour);
    if (auto* line = splitline.get()) line->setColor(colour);
}

void RankItem::SelfLightBg() {
    const bool own = IsShow();
    enable(lightBg, own);
    colourTexts(own);
}

// Rows that are not the player's ask the panel about the strip and pass the frame number, or -1
// before a clock is known. The own row instead reports where it stands, and does so just after it
// has moved.
void RankItem::FixedUpdate() {
    RankPanel* panel = rankPanel.get();
    if (!panel) return;
    const Player* player = Player::current();
    engine::Transform* list = scrollRectTrans;
    if (!rankData_ || !player || !player->user || !IsShow()) {
        panel->askStripShown(list, clock_ ? clock_->frameCount() : -1);
        return;
    }
    const glm::vec3 at = transform()->position();
    // Moves of up to 0.2 are ignored to spare the rectangle test. The stored position changes only
    // when the test runs, so slow scrolling adds up: two steps of 0.15 reach 0.3 and trigger it.
    if (glm::length(at - lastPosition) <= 0.2f) return;
    lastPosition = at;
    checkRankPlayerRect();
}

// Decides by the row's centre, not its edges. In a view from y 0 to 200, a row at y 170 with
// height 80 has its centre at 210 and counts as outside, though part of it still shows.
void RankItem::checkRankPlayerRect() {
    RankPanel* panel = rankPanel.get();
    if (!panel || !UIRoot::instance() || !scrollRectTrans) return;
    const auto* own = gameObject()->GetComponent<engine::ui::RectTransform>();
    const engine::ui::Rect view = scrollRectTrans->screenRect();
    const engine::ui::Rect row = own ? own->screenRect() : engine::ui::Rect{};
    const glm::vec2 centre{row.x + row.width / 2, row.y + row.height / 2};
    const bool inside = centre.x >= view.x && centre.x <= view.x + view.width && centre.y >= view.y &&
                        centre.y <= view.y + view.height;
    // The pinned strip is the opposite of the row: shown while the row is out of view, hidden once
    // its centre is inside, so the player's place is not drawn twice.
    panel->setSelfObjEnable(!inside, scrollRectTrans, inside, !inside);
}

// Asks to watch the row's player. The click sounds before the checks, so a press on an empty, own
// or legion row is heard but sends nothing; a legion's guid names no player to watch.
void RankItem::svcWatchRanker() {
    HelperGeneral::hlpPlyButtonSound();
    if (!rankData_ || IsShow()) return;
    if (key().legion) return;
    if (ModuleServices* services = ModuleServices::current())
        services->socHandle.sevWatchUserRequest(rankData_->guid(), rankData_->name().value_or(""), false,
                                                true);
}

void RankItem::describe(engine::TypeBuilder<RankItem>& t) {
    t.field("rankId", &RankItem::rankId)
        .field("name", &RankItem::name)
        .field("property1Tx", &RankItem::property1Tx)
        .field("property2Tx", &RankItem::property2Tx)
        .field("flag", &RankItem::flag)
        .field("lightBg", &RankItem::lightBg)
        .field("vipImg", &RankItem::vipImg)
        .field("splitline", &RankItem::splitline)
        .field("property1Img", &RankItem::property1Img)
        .field("property2Img", &RankItem::property2Img)
        .field("RankIdImg", &RankItem::RankIdImg)
        .field("thisObj", &RankItem::thisObj)
        .field("property1Obj", &RankItem::property1Obj)
        .field("property2Obj", &RankItem::property2Obj)
        .field("RankId1Sp", &RankItem::RankId1Sp)
        .field("RankId2Sp", &RankItem::RankId2Sp)
        .field("RankId3Sp", &RankItem::RankId3Sp)
        .method("svcWatchRanker", &RankItem::svcWatchRanker);
}

}  // namespace game
