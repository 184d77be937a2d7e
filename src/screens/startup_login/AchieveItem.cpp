/*
 * Fills reusable list rows that show achievements and buff values. Each row receives its data
 * type-erased through itemRefresh, casts it to the type it expects, looks up the matching quest or
 * buff row in the data tables and writes its widgets; data of another type changes no widget. The
 * achievement row also remembers the id it was filled with, and the claim sends that id to the
 * server, so a successful refresh has to come before a claim. objEnable and objDisable reset scale
 * and leftover state between uses.
 */
#include "screens/startup_login/AchieveItem.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "core/HelperConversions.h"
#include "data/DataAccessor.h"
#include "data/DataBuff.h"
#include "data/DataQuest.h"
#include "data/DataReward.h"
#include "data/HelperFormulas.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/TankUtils.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"
#include "ui/PanelFill.h"
#include "ui/Window.h"

namespace game {
namespace {

constexpr glm::vec4 kGold{0.965f, 0.757f, 0.235f, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};

void show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// An index past the last child is ignored, so a quest may name more stars than the row has
// children for.
void showChild(const engine::Ref<engine::Transform>& root, std::size_t k, bool on) {
    if (!root) return;
    const auto& children = root->children();
    if (k < children.size()) children[k]->gameObject()->SetActive(on);
}

std::size_t childCount(const engine::Ref<engine::Transform>& root) {
    return root ? root->children().size() : 0;
}

// When no sprite is found for the icon, the image keeps the picture it had.
void builtInIcon(const engine::Ref<engine::ui::Image>& image, const std::string& icon) {
    if (!image) return;
    if (const auto sprite = TankUtils::tkuGetLocalObjectHolderRes("UI/Icon/icon_achieve/", icon))
        image->setSprite(sprite->name);
}

}  // namespace

// The raw any_cast on a pointer yields null for another type instead of throwing. That case and an
// empty id clear AchieveNo, which turns FinishQuest into a request-free click, while the widgets
// keep their last content.
void AchieveItem::itemRefresh(const std::any& value) {
    const auto* entry = std::any_cast<std::pair<std::string, std::int32_t>>(&value);
    if (!entry || entry->first.empty()) {
        AchieveNo.clear();
        return;
    }
    const auto& [id, progress] = *entry;
    AchieveNo = id;
    // All three marks go off first because exactly one is turned on further down. If the quest row
    // is missing, the method returns with none of them showing.
    show(DoingBtn, false);
    show(CanGetBtn, false);
    show(FinishBtn, false);
    rewardDatas.clear();
    const auto& quests = *DataAccessor::instance().questGetData();
    const auto row = quests.datGetQuest(id);
    if (!row) {
        engine::Debug::LogWarning("achievement " + id + " has no quest row");
        return;
    }
    AchieveTag = row->target;
    // With questMaxStar 3 and five children, frames 0 to 2 show and frames 3 and 4 are hidden.
    for (std::size_t k = 0; k < childCount(stars); ++k) {
        const bool frame = static_cast<std::int32_t>(k) < row->questMaxStar;
        showChild(stars, k, frame);
        if (frame) showChild(UpStars, k, false);
    }
    // A claimed step lights its own stars; one in progress lights those of the steps before it.
    const std::int32_t lit = progress == -1 ? row->questStar : row->questStar - 1;
    // For a step with questStar 2 and questMaxStar 3, a claimed entry lights stars 0 and 1, while
    // one in progress lights only star 0.
    for (std::int32_t j = 0; j < row->questMaxStar; ++j) showChild(UpStars, j, j < lit);
    std::string count;
    if (progress == -1) {
        // A claimed entry carries -1 in place of a count, so the target stands on both sides, such
        // as 10/10.
        count = fmt::format("{0}/{1}", row->target, row->target);
        show(FinishBtn, true);
        builtInIcon(AchieveImage, row->questIcon);
        if (AchieveName) AchieveName->setColor(kGold);
    } else {
        count = fmt::format("{0}/{1}", progress, row->target);
        // Reaching the target only offers the claim: 10 of 10 shows CanGetBtn and 9 of 10 shows
        // DoingBtn. FinishBtn waits until the entry arrives with -1.
        const bool finished = progress >= row->target;
        show(finished ? CanGetBtn : DoingBtn, true);
        // The quest's own icon appears only after the claim; until then the row uses the common
        // placeholder, if one is set.
        if (AchieveImage && !AchieveNoneSprite.empty()) AchieveImage->setSprite(AchieveNoneSprite);
        if (AchieveName) AchieveName->setColor(finished ? kGold : kWhite);
    }
    if (AchieveDes)
        AchieveDes->setText(
            fillPlaceholders(Localization::Get(std::string_view(row->questDescribe)), {count}));
    if (const auto key = quests.questGetRewardKey(id))
        rewardDatas = DataAccessor::instance().rwdGetData()->drbGetReward(*key);
    if (!rewardDatas.empty()) fillPanel(AchieveReward.get(), rewardDatas, kRewardTemplate);
    if (AchieveName) AchieveName->setText(Localization::Get(std::string_view(row->questNameKey)));
}

// The local scale is set back to 1 on each enable, so a scale left from an earlier use does not
// carry over.
void AchieveItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale(glm::vec3(1.0f));
}

// Clears what the next user of this row must not inherit: the id a claim would send, the rewards
// and the lit stars.
void AchieveItem::objDisable(engine::Transform* poolroot) {
    ObjectCache::objDisable(poolroot);
    AchieveNo.clear();
    AchieveTag = 0;
    rewardDatas.clear();
    for (std::size_t k = 0; k < childCount(UpStars); ++k) showChild(UpStars, k, false);
}

// The sound plays even when no request goes out. The method changes no mark itself; the row shows
// the claim once itemRefresh runs with the new progress.
void AchieveItem::FinishQuest() {
    HelperGeneral::playUISound("ui_achieveitem", std::nullopt);
    auto* services = ModuleServices::current();
    if (AchieveNo.empty() || !services) return;
    services->questHandle.qstGetQuestRewardRequest(AchieveNo);
}

void AchieveItem::describe(engine::TypeBuilder<AchieveItem>& t) {
    t.field("AchieveName", &AchieveItem::AchieveName)
        .field("AchieveDes", &AchieveItem::AchieveDes)
        .field("AchieveImage", &AchieveItem::AchieveImage)
        .field("AchieveNoneSprite", &AchieveItem::AchieveNoneSprite)
        .field("AchieveReward", &AchieveItem::AchieveReward)
        .field("DoingBtn", &AchieveItem::DoingBtn)
        .field("CanGetBtn", &AchieveItem::CanGetBtn)
        .field("FinishBtn", &AchieveItem::FinishBtn)
        .field("stars", &AchieveItem::stars)
        .field("UpStars", &AchieveItem::UpStars)
        .method("FinishQuest", &AchieveItem::FinishQuest);
}

// A wrong type, an empty id or an unknown quest leaves the icon and name as they were.
void AchieveWallItem::itemRefresh(const std::any& value) {
    const auto* id = std::any_cast<std::string>(&value);
    if (!id || id->empty()) return;
    const auto row = DataAccessor::instance().questGetData()->datGetQuest(*id);
    if (!row) return;
    builtInIcon(AchieveIcon, row->questIcon);
    if (AchieveName) AchieveName->setText(Localization::Get(std::string_view(row->questNameKey)));
}

void AchieveWallItem::describe(engine::TypeBuilder<AchieveWallItem>& t) {
    t.field("AchieveName", &AchieveWallItem::AchieveName).field("AchieveIcon", &AchieveWallItem::AchieveIcon);
}

// Shows the buff's fixed value plus its formula at the current level. With value 10 and formula
// "LV*5" at level 2, a is 10, b is 10 and c is 15, so the upgrade tabs show "20 + 5", the gain in
// green, and the "Destory" tab shows "20".
void AcSkillItem::itemRefresh(const std::any& value) {
    const auto* data = std::any_cast<AcSkillItemData>(&value);
    if (!data) return;
    skilldata = *data;
    const auto buff = DataAccessor::instance().bufGetData()->buffGetShared(skilldata.skill);
    if (!buff) return;
    if (skillNameTx) skillNameTx->setText(Localization::Get(std::string_view(buff->itemNameKey)) + ":");
    // Replaces each "LV" in the formula with the digits of the level before evaluating it, so
    // "LV*5" at level 3 becomes "3*5". The search resumes where the digits were put, and since
    // digits cannot form "LV" the loop ends.
    auto at = [&](std::int32_t lv) {
        std::string formula = buff->add;
        for (auto p = formula.find("LV"); p != std::string::npos; p = formula.find("LV", p))
            formula.replace(p, 2, std::to_string(lv));
        try {
            return HelperConversions::hlpObjectToInt(
                HelperFormulas::hlpGetRresultWithFormula(formula).toText());
        } catch (const std::exception&) {
            // A formula that cannot be evaluated counts as 0, so the row still shows the fixed
            // value.
            return 0;
        }
    };
    const int a = HelperConversions::hlpObjectToInt(buff->value);
    const int b = at(skilldata.lv), c = at(skilldata.lv + 1);
    if (!skillValueTx) return;
    // The gain is wrapped in a color tag, which needs rich text. Any other tabString leaves the
    // value text untouched.
    if (skilldata.tabString == "LvUp" || skilldata.tabString == "StarUp") {
        skillValueTx->setSupportRichText(true);
        skillValueTx->setText(fmt::format("{0} + <color=#00ff00ff>{1}</color> ", a + b, c - b));
    } else if (skilldata.tabString == "Destory") {
        skillValueTx->setText(fmt::format("{0}", a + b));
    }
}

void AcSkillItem::objEnable() {
    ObjectCache::objEnable();
    Window::layoutGroupsEnable(gameObject(), true);
    transform()->setLocalScale(glm::vec3(1.0f));
}

void AcSkillItem::describe(engine::TypeBuilder<AcSkillItem>& t) {
    t.field("skillNameTx", &AcSkillItem::skillNameTx)
        .field("skillValueTx", &AcSkillItem::skillValueTx)
        .field("skillDespTx", &AcSkillItem::skillDespTx);
}

}  // namespace game
