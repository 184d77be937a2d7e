/*
 * Opens the result window, chooses between the result page and the record page, and handles the
 * way out. open reads the parameters, finds the player's own record and then calls ToggleTab,
 * which either fills the result page according to the play mode or starts the record routine
 * through continueButton. The two pages share selfdata_, curPlayMode and isTeamBattle, so these
 * must be set before a page is shown. Latches keep the record routine and the departure to one run
 * per window, and leaving is refused until the record routine has opened the exits.
 */
#include "screens/results/FightingResultWindow.h"

#include <algorithm>

#include "core/Logger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataRoom.h"
#include "data/Localization.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/PlatformShare.h"
#include "net/Player.h"
#include "net/PlayerModules.h"
#include "platform/BaseSocialFriend.h"
#include "protocol/account_items/user.h"
#include "protocol/room/room_user.h"
#include "resources/PlatformConfigInfo.h"
#include "resources/TankLoader.h"
#include "screens/results/CommonRankResultWindow.h"
#include "screens/results/FreePickResultWindow.h"
#include "screens/results/ResultDataItem.h"
#include "screens/results/ResultRoom.h"
#include "services/room_team/RoomCaster.h"
#include "services/room_team/TeamCaster.h"
#include "services/social/SocialManager.h"
#include "ui/ItemPanel.h"
#include "ui/MutiCircleSlider.h"
#include "ui/TextSP.h"
#include "ui/UIAvatar.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using results::Outcome;

// An unset reference is passed over, so a layout that lacks an object needs no special case at the
// call.
void show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}
template <class T>
void showOf(const engine::Ref<T>& part, bool on) {
    if (part) part->gameObject()->SetActive(on);
}
// Sets the distance of a rectangle's corners from its anchors. A null transform, or one that is
// not a RectTransform, makes the cast yield null and nothing is changed.
void insets(engine::Transform* transform, glm::vec2 upperRight, glm::vec2 lowerLeft) {
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(transform);
    if (!rect) return;
    rect->setOffsetMax(upperRight);
    rect->setOffsetMin(lowerLeft);
}

// The order is binding: open stores the value of entry i in values[i] and then assigns the members
// by index. A new name also needs the array and the loop bound enlarged.
constexpr const char* kParams[] = {"curExp", "mvpId", "lv", "teamscore", "upRank"};

}  // namespace

FightingResultWindow::FightingResultWindow() = default;
FightingResultWindow::~FightingResultWindow() = default;

// Everything the pages read is set before ToggleTab at the end, because Page1 starts the record
// routine right away and Page2 picks its layout by curPlayMode.
void FightingResultWindow::open(const WindowParams* params) {
    Window::open(params);
    std::int64_t values[5] = {0, 0, 0, 0, 0};
    bool complete = true;
    for (int i = 0; i < 5; ++i) {
        // The iterator is compared only when params exists; a null params fails on the first name
        // and is reported like a missing entry.
        const auto it = params ? params->find(kParams[i]) : WindowParams::const_iterator();
        const auto n = params && it != params->end() ? results::wholeNumber(it->second) : std::nullopt;
        if (!n) {
            Logger::LogError(
                std::string("FightingResultWindow: \"") + kParams[i] + "\" is not a whole number", "red");
            complete = false;
            break;
        }
        values[i] = *n;
    }
    // The parameters count as a set. If curExp reads 80 and mvpId is not a number, the 80 is
    // thrown away too, so the level walk does not start from a half-read state.
    if (!complete) std::fill(std::begin(values), std::end(values), 0);
    curExp = values[0];
    mvpUserID = values[1];
    curLv = values[2];
    curteamscore = static_cast<std::int32_t>(values[3]);
    upRank = values[4];
    curPlayMode = results::battleType();
    // Without a room selfdata_ is not filled here, which is why its readers test it for null.
    if (RoomCaster* room = results::room()) getSelfData(room->RumGetPopUser(0, true));
    const auto rooms = DataAccessor::instance().roomGetData();
    const auto info = rooms ? rooms->GetRoomInfo(results::roomNo()) : nullptr;
    isTeamBattle = info && info->RoomType == "TEAM";
    // The record page opens first only when isTur is set and all parameters were read; in every
    // other case the result page comes first.
    ToggleTab(isTur && complete ? "Page1" : "Page2");
}

// The argument is ignored: the base class is told false whatever the caller passed.
void FightingResultWindow::close(bool) {
    Window::close(false);
}

// The scene load is held back until the opening animation is over.
void FightingResultWindow::OpenAnimationFinished() {
    Window::OpenAnimationFinished();
    engine::SceneManager::LoadScene("ResultScene");
}

// Takes the first member whose id is the player's own. If none matches, selfdata_ keeps its
// earlier value.
void FightingResultWindow::getSelfData(const std::vector<std::shared_ptr<protocol::RoomUser>>& members) {
    const std::int64_t me = results::myId();
    const RoomCaster* room = results::room();
    for (const auto& member : members) {
        if (!member || member->id() != me) continue;
        selfdata_ = member;
        // The values held in rod replace the member's experience, score and termlv. They are
        // written through the shared pointer, so other holders of the same record see them too,
        // and bandOf later picks its row by this termlv.
        if (room && room->rod) {
            member->set_exp(room->rod->exp);
            member->set_termscore(room->rod->teamscore);
            member->set_termlv(room->rod->termlv);
        }
        return;
    }
}

namespace {

// The result pane under a root: the one an earlier showing of the page loaded, refilled in place, or a
// new one; a root holds one pane however often the pages are switched.
template <class Pane>
Pane* resultPane(engine::Transform* root) {
    // A null root gives a null pane, so callers test the result before they use it.
    if (!root) return nullptr;
    // Only direct children are searched; a pane nested deeper would not be found, and another one
    // would be loaded.
    for (engine::Transform* child : root->children())
        if (auto* pane = child->gameObject()->GetComponent<Pane>()) return pane;
    return Pane::loadWindow(root, "result");
}

}  // namespace

// Switches by page name, and a name other than these two changes nothing. Page2 refills the result
// page on each call, whereas Page1 runs its routine just once.
void FightingResultWindow::ToggleTab(std::string tab) {
    if (tab == "Page1") {
        show(resultObj, false);
        show(recordObj, true);
        curTab = tab;
        continueButton();
    } else if (tab == "Page2") {
        show(resultObj, true);
        show(recordObj, false);
        curTab = tab;
        showResultPage();
    }
}

// Shows the record page and starts its routine on the first call. Going to Page1, back to Page2
// and to Page1 again shows the page as it was left, without replaying the count-ups.
void FightingResultWindow::continueButton() {
    show(resultObj, false);
    show(recordObj, true);
    curTab = "Page1";
    if (isContinue) return;
    // Set before the routine starts, so a further call during its waits cannot start a second one.
    isContinue = true;
    StartCoroutine(_continueButton());
}

// Takes the outcome as a plain int and casts it back to the enum. Whatever is neither a win nor a
// loss reads as a draw with a white image. With blackText false the text keeps the colour it has.
void FightingResultWindow::showOutcome(int outcome, bool blackText) {
    const auto o = static_cast<Outcome>(outcome);
    if (victorydefeatTx) {
        if (blackText) victorydefeatTx->setColor(glm::vec4(0, 0, 0, 1));
        victorydefeatTx->setText(Localization::Get(o == Outcome::WIN    ? "ui_success"
                                                   : o == Outcome::LOSS ? "ui_fail"
                                                                        : "ui_draw"));
    }
    if (victorydefeatImg)
        victorydefeatImg->setColor(o == Outcome::WIN    ? victoryColor
                                   : o == Outcome::LOSS ? failColor
                                                        : glm::vec4(1, 1, 1, 1));
}

// Fills the page by play mode. A mode outside the five listed, or a missing room, leaves the page
// as it stands. Team modes set their outcome here, while FREE_BATLE leaves that to
// refreshTeamColumns.
void FightingResultWindow::showResultPage() {
    RoomCaster* room = results::room();
    const std::string type = curPlayMode;
    const bool known = type == "TEAM_CAPTURE_BATLE" || type == "TEAM_BATLE" || type == "PK_FREE_BATLE" ||
                       type == "FREE_BATLE" || type == "FREE_ROB_BATLE";
    if (!known || !room) return;
    if (type != "FREE_ROB_BATLE" && victorydefeatImg) {
        victorydefeatImg->gameObject()->SetActive(true);
        // Only the height is moved; the horizontal position is read back and kept.
        if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(victorydefeatImg->transform()))
            rect->setAnchoredPosition({rect->anchoredPosition().x, -60});
    }
    const std::string roomNo = results::roomNo();
    // Both helpers capture locals by reference, so they may be used only within this call and not
    // handed to the routine started at the end.
    const auto title = [&] {
        if (resultmodeTx) resultmodeTx->setText(results::roomTitle(roomNo, results::sceneId()));
    };
    const auto scores = [&](const std::string& own, const std::string& other) {
        if (playerTeam) playerTeam->setText(own);
        if (enemyTeam) enemyTeam->setText(other);
    };
    if (type == "TEAM_CAPTURE_BATLE") {
        // Capture matches are scored by the sums of the two sides, each shown as a percentage
        // against the scene's limit, not by the room's running scores.
        const auto sums = results::captureSums(room->roomTeamCaptureBattle.get(), room->RumGetPlayerTeamId());
        showOutcome(static_cast<int>(results::roomOutcome(*room, type, roomNo)), true);
        const auto limit = results::captureLimit(results::sceneId());
        scores(results::capturePercent(sums.own, limit), results::capturePercent(sums.other, limit));
    } else if (type == "TEAM_BATLE" || type == "PK_FREE_BATLE") {
        // A legion room keeps the text colour it already has; the other rooms of these two modes
        // switch it to black.
        const bool legion = type == "TEAM_BATLE" && roomNo == "legionteamfreebattle";
        showOutcome(static_cast<int>(results::roomOutcome(*room, type, roomNo)), !legion);
        scores(std::to_string(room->usScore), std::to_string(room->themScore));
    } else if (type == "FREE_ROB_BATLE") {
        // This mode has no winner to announce, so the outcome text and image give way to a second
        // label with the mode's name. It also uses one pane of its own and returns before the two
        // team columns are touched.
        showOf(victorydefeatTx, false);
        showOf(victorydefeatImg, false);
        if (victorydefeatTx2) {
            victorydefeatTx2->gameObject()->SetActive(true);
            victorydefeatTx2->setColor(glm::vec4(1, 1, 1, 1));
            victorydefeatTx2->setText(Localization::Get("ui_battle_type_rob"));
        }
        if (auto* pane = resultPane<FreePickResultWindow>(rankResultRoot.get())) {
            pane->refreshResult(-1, false, 0);
            // The offset belongs to the object two levels above the item panel; each step up is
            // tested, since either parent may be absent.
            engine::Transform* list = pane->itemPanel ? pane->itemPanel->transform()->parent() : nullptr;
            if (auto* above = list ? list->parent() : nullptr)
                if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(above))
                    rect->setOffsetMax({0, -20});
        }
        return;
    }
    if (type != "FREE_BATLE") title();
    show(rankRootObj, true);
    StartCoroutine(refreshTeamColumns(type == "FREE_BATLE"));
}

// Fills the two columns in steps a frame apart: place the panes, let the layout settle, then fill
// in the rows. The panes are held as references across the waits and the plain pointers are taken
// anew after them.
engine::Routine FightingResultWindow::refreshTeamColumns(bool freeColumns) {
    const engine::Ref<CommonRankResultWindow> panes[2] = {
        resultPane<CommonRankResultWindow>(rankResultRoot3.get()),
        resultPane<CommonRankResultWindow>(rankResultRoot4.get())};
    for (int i = 0; i < 2; ++i) {
        CommonRankResultWindow* pane = panes[i].get();
        if (!pane) continue;
        insets(pane->transform(), {-5, -5}, {5, 0});
        if (pane->itemPanel) insets(pane->itemPanel->transform()->parent(), {-7, -50}, {7, 0});
        if (i == 0 && pane->spliteLineImg) pane->spliteLineImg->gameObject()->SetActive(false);
    }
    // The rows are placed against the panes' laid-out sizes.
    co_await engine::NextFrame{};
    for (int i = 0; i < 2; ++i) {
        CommonRankResultWindow* pane = panes[i].get();
        if (!pane) continue;
        // In free mode the column number goes in as the last argument and the first is -1 for both
        // panes; in team modes the first argument tells them apart.
        if (freeColumns)
            pane->refreshResult(-1, true, i);
        else
            pane->refreshResult(i, false, 0);
    }
    co_await engine::NextFrame{};
    // Team modes already have their outcome from showResultPage. Free mode takes it from
    // curTmpVictory, and a state other than victory or failure leaves text and image unchanged.
    if (!freeColumns) co_return;
    const RoomCaster* room = results::room();
    if (!room) co_return;
    if (room->curTmpVictory == RoomCaster::VictoryState::VS_FAILED)
        showOutcome(static_cast<int>(Outcome::LOSS), false);
    if (room->curTmpVictory == RoomCaster::VictoryState::VS_VICTORY)
        showOutcome(static_cast<int>(Outcome::WIN), false);
}

// The four exits differ in the number they leave in the team's IsGoGar, 0 to 3, and this is the
// only one that asks leave for the button sound.
void FightingResultWindow::QuitGame() {
    leave(0, true);
}
void FightingResultWindow::onClickGoGar() {
    leave(1, false);
}
void FightingResultWindow::onClickGoTe() {
    leave(2, false);
}
void FightingResultWindow::onClickGoDr() {
    leave(3, false);
}

// Notes the chosen exit, takes the model camera down and leaves the room, in that order. The
// number is stored first, so it is in place by the time the room is left.
void FightingResultWindow::leave(int isGoGar, bool sound) {
    // The exits show once the record page has run; a second press finds the room left.
    if (left_ || !exitsOpen_) return;
    // Set before anything else happens, so a second press during the departure returns at the test
    // above.
    left_ = true;
    if (sound) HelperGeneral::hlpPlyButtonSound();
    if (TeamCaster* team = results::team()) team->IsGoGar = isGoGar;
    // The texture is detached before the camera object is destroyed. The window keeps its own
    // shared pointer to it in modelTexture_, so the texture does not vanish with the camera.
    if (modelCamera && modelCamera->targetTexture) {
        modelCamera->targetTexture = nullptr;
        engine::Object::Destroy(modelCamera->gameObject());
    }
    if (RoomCaster* room = results::room()) room->rmMemberLeave(results::myId(), true);
}

void FightingResultWindow::AddContentBtn() {
    HelperGeneral::hlpPlyButtonSound();
    UIManager::ShowRequest request;
    request.tweenType = TweenType::ZOOM;
    UIManager::UIMShowWindow("ShowRewardAddCountWindow", nullptr, request);
}

void FightingResultWindow::onClickShare() {
    // The picture is the one the client itself took of the screen.
    PlatformShare::shareConfiguredLink(engine::Application::persistentDataPath() + "/shareicon.jpg");
}

// Prepares the player's model and the texture it is drawn into. Without an avatar the whole step
// is dropped, and the camera gets no target, which leave also takes into account.
void FightingResultWindow::InitModel() {
    if (!modelAvatar) return;
    // The callback captures this reference and not the window, so it touches no window member if
    // it fires late. It tests the avatar again for the same reason.
    engine::Ref<UIAvatar> avatar = modelAvatar;
    modelAvatar->SetCallBack(Callback<>([avatar] {
        if (!avatar) return;
        // Walks the avatar's whole tree with an explicit stack and puts each object on the model
        // layer. Setting the layer on the root alone would leave the child objects on theirs.
        std::vector<engine::Transform*> open{avatar->transform()};
        while (!open.empty()) {
            engine::Transform* t = open.back();
            open.pop_back();
            t->gameObject()->setLayer(kModelLayer);
            for (engine::Transform* child : t->children()) open.push_back(child);
        }
    }));
    // Comes after SetCallBack, so a reset that calls back at once already finds the handler.
    modelAvatar->avtResetEquip();
    modelTexture_ = std::make_shared<engine::RenderTexture>(1024, 1024, 24);
    // The image refers to the texture by this name, so it has to be set before the assignment
    // below.
    modelTexture_->name = "FightingResultModel";
    // The image shows what the camera draws; without a camera there is nothing to show.
    if (modelCamera) {
        modelCamera->targetTexture = modelTexture_;
        if (modelImg) modelImg->texture = modelTexture_->name;
    }
}

// Reports each distinct text once per window. The comparison is on the exact wording, so a message
// with a changing number in it would be logged anew for each value.
void FightingResultWindow::warnOnce(const std::string& what) {
    if (std::find(warned_.begin(), warned_.end(), what) != warned_.end()) return;
    warned_.push_back(what);
    Logger::LogWarning("FightingResultWindow: " + what, "yellow");
}

// Publishes members under text names. The strings are separate from the C++ identifiers, so a
// renamed member keeps working for lookups by name as long as its string stays, odd spellings
// included. RefreshRankOtherTeam shows the difference: it is bound to startRefreshRankOtherTeam.
void FightingResultWindow::describe(engine::TypeBuilder<FightingResultWindow>& t) {
    t.inherit<Window>()
        .field("resultObj", &FightingResultWindow::resultObj)
        .field("recordObj", &FightingResultWindow::recordObj)
        .field("rankRootObj", &FightingResultWindow::rankRootObj)
        .field("victorydefeatTx", &FightingResultWindow::victorydefeatTx)
        .field("victorydefeatTx2", &FightingResultWindow::victorydefeatTx2)
        .field("resultmodeTx", &FightingResultWindow::resultmodeTx)
        .field("playerTeam", &FightingResultWindow::playerTeam)
        .field("enemyTeam", &FightingResultWindow::enemyTeam)
        .field("victorydefeatImg", &FightingResultWindow::victorydefeatImg)
        .field("rankResultRoot", &FightingResultWindow::rankResultRoot)
        .field("rankResultRoot3", &FightingResultWindow::rankResultRoot3)
        .field("rankResultRoot4", &FightingResultWindow::rankResultRoot4)
        .field("content1", &FightingResultWindow::content1)
        .field("content2", &FightingResultWindow::content2)
        .field("content1Obj", &FightingResultWindow::content1Obj)
        .field("content2Obj", &FightingResultWindow::content2Obj)
        .field("expSircleSlider", &FightingResultWindow::expSircleSlider)
        .field("coinTx", &FightingResultWindow::coinTx)
        .field("ddTx", &FightingResultWindow::ddTx)
        .field("LegionScoreTx", &FightingResultWindow::LegionScoreTx)
        .field("gettedExpTx", &FightingResultWindow::gettedExpTx)
        .field("getRankScoreTx2", &FightingResultWindow::getRankScoreTx2)
        .field("curRankScoreTx", &FightingResultWindow::curRankScoreTx)
        .field("curExpScoreTx", &FightingResultWindow::curExpScoreTx)
        .field("lvTx", &FightingResultWindow::lvTx)
        .field("rankName", &FightingResultWindow::rankName)
        .field("getRankScoreTx", &FightingResultWindow::getRankScoreTx)
        .field("continueTx", &FightingResultWindow::continueTx)
        .field("victoryTx", &FightingResultWindow::victoryTx)
        .field("militaryName", &FightingResultWindow::militaryName)
        .field("lvTitleTx", &FightingResultWindow::lvTitleTx)
        .field("coinImage", &FightingResultWindow::coinImage)
        .field("ddImage", &FightingResultWindow::ddImage)
        .field("legionImage", &FightingResultWindow::legionImage)
        .field("expImage", &FightingResultWindow::expImage)
        .field("getRankScoreImg2", &FightingResultWindow::getRankScoreImg2)
        .field("lvRankImg", &FightingResultWindow::lvRankImg)
        .field("expImg", &FightingResultWindow::expImg)
        .field("expImg1", &FightingResultWindow::expImg1)
        .field("expImg2", &FightingResultWindow::expImg2)
        .field("militaryIcon", &FightingResultWindow::militaryIcon)
        .field("rankScoreSldier", &FightingResultWindow::rankScoreSldier)
        .field("rankScoreSldier2", &FightingResultWindow::rankScoreSldier2)
        .field("rditms", &FightingResultWindow::rditms)
        .field("totalObj", &FightingResultWindow::totalObj)
        .field("scoreObj", &FightingResultWindow::scoreObj)
        .field("militaryObj", &FightingResultWindow::militaryObj)
        .field("victoryPart", &FightingResultWindow::victoryPart)
        .field("lvLockObj", &FightingResultWindow::lvLockObj)
        .field("lvLockcontinueObj", &FightingResultWindow::lvLockcontinueObj)
        .field("uilvupeffectObj", &FightingResultWindow::uilvupeffectObj)
        .field("uilvupeffectObj2", &FightingResultWindow::uilvupeffectObj2)
        .field("ringObj", &FightingResultWindow::ringObj)
        .field("lvrewardItp", &FightingResultWindow::lvrewardItp)
        .field("boxObj", &FightingResultWindow::boxObj)
        .field("continueSelectObj", &FightingResultWindow::continueSelectObj)
        .field("continueObj", &FightingResultWindow::continueObj)
        .field("shareBtnObj", &FightingResultWindow::shareBtnObj)
        .field("resultGarBtnObj", &FightingResultWindow::resultGarBtnObj)
        .field("homeBtnGroupObj", &FightingResultWindow::homeBtnGroupObj)
        .field("modelCamera", &FightingResultWindow::modelCamera)
        .field("modelAvatar", &FightingResultWindow::modelAvatar)
        .field("modelImg", &FightingResultWindow::modelImg)
        .field("aceIdKill", &FightingResultWindow::aceIdKill)
        .field("mvpIdContribute", &FightingResultWindow::mvpIdContribute)
        .method("ToggleTab", &FightingResultWindow::ToggleTab)
        .method("continueButton", &FightingResultWindow::continueButton)
        .method("QuitGame", &FightingResultWindow::QuitGame)
        .method("onClickGoGar", &FightingResultWindow::onClickGoGar)
        .method("onClickGoTe", &FightingResultWindow::onClickGoTe)
        .method("onClickGoDr", &FightingResultWindow::onClickGoDr)
        .method("AddContentBtn", &FightingResultWindow::AddContentBtn)
        .method("onClickShare", &FightingResultWindow::onClickShare)
        .method("CloseRankPart", &FightingResultWindow::CloseRankPart)
        .method("CloseMilitaryPart", &FightingResultWindow::CloseMilitaryPart)
        .method("LvContinueBtn", &FightingResultWindow::LvContinueBtn)
        .method("getexpAni", &FightingResultWindow::getexpAni)
        .field("rankMoveTarget", &FightingResultWindow::rankMoveTarget)
        .field("expCenterTarget", &FightingResultWindow::expCenterTarget)
        .field("rankLvupFinishedTarget", &FightingResultWindow::rankLvupFinishedTarget)
        .method("onPlayRankLvupMove", &FightingResultWindow::onPlayRankLvupMove)
        .method("onRankLvupFinishedClick", &FightingResultWindow::onRankLvupFinishedClick)
        .method("RefreshAllRank", &FightingResultWindow::RefreshAllRank)
        .method("RefreshRankOtherTeam", &FightingResultWindow::startRefreshRankOtherTeam);
}

}  // namespace game
