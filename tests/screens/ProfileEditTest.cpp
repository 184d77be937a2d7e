/*
 * Covers the windows for editing one's profile, meaning name, country and photo, together with the
 * chat rules and a ticker row of the chat. The tests call a window's methods as its buttons would,
 * then read its fields or look into bytes.sent, where outgoing requests are kept as pairs of
 * command and body. Bodies are decoded again, so the checks are on what would really go out. State
 * that a window reads when it opens, such as the name limit or the player's record, has to be set
 * before it is shown. Changes to buttons are checked after a frame().
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "../data/TableFixture.h"
#include "ChatFixture.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/Localization.h"
#include "engine/Object.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/GameNet.h"
#include "protocol/account_items/profile.h"
#include "protocol/codec/ProtocolSerializerTable.h"
#include "screens/chat/ChatChildItem.h"
#include "screens/chat/ChatLegionItemData.h"
#include "screens/chat/ChatRuleWindow.h"
#include "screens/chat/ChatWindow.h"
#include "screens/profile/ChangeNameWindow.h"
#include "screens/profile/SelectCountryData.h"
#include "screens/profile/UserIconItem.h"
#include "screens/profile/UserIconWindow.h"
#include "ui/ItemPanel.h"
#include "ui/UiTemplates.h"

namespace game {
namespace {

class ProfileEditTest : public ChatTest {
protected:
    template <class W>
    W* show(const char* name, const WindowParams& params = {}) {
        // The parameters are passed by address and may be a temporary of the caller, which lives
        // until this call returns. The result is null if the window is not open or lacks the
        // component.
        UIManager::UIMShowWindow(name, &params, UIManager::ShowRequest{});
        frame();
        auto* go = UIManager::UIMGetOpened(name);
        return go ? go->GetComponent<W>() : nullptr;
    }
    ChangeNameWindow* renameWindow() {
        // A window still open is closed first, so the one returned is built from the present state
        // of the player and the data. A pointer from an earlier call should not be used after
        // this.
        if (UIManager::UIMIsOpened("ChangNameWindow"))
            UIManager::UIMCloseWindow("ChangNameWindow", false, false);
        frame();
        return show<ChangeNameWindow>("ChangNameWindow");
    }
    std::vector<std::shared_ptr<protocol::ChangeNameRequest>> renames() const {
        // Keeps the order of sending and skips other commands, so tests can count renames whatever
        // else was sent.
        std::vector<std::shared_ptr<protocol::ChangeNameRequest>> out;
        for (const auto& [cmd, body] : bytes.sent)
            if (cmd == static_cast<int>(protocol::Commands::MSG_CHANGE_NICKNAME))
                out.push_back(
                    protocol::ProtocolSerializerTable::DeserializeData<protocol::ChangeNameRequest>(body));
        return out;
    }
    // False for an unset reference as well as for an inactive object, so a negative check with it
    // does not prove that the object exists.
    static bool on(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
};

TEST_F(ProfileEditTest, AcceptingTheRulesRemembersThePlayerAndOpensTheChatOnTheChannelGiven) {
    // The channel travels as text: "3" here becomes tab 3 of the chat below.
    auto* rules = show<ChatRuleWindow>("ChatRuleWindow", {{"type", std::string("3")}});
    ASSERT_NE(rules, nullptr);
    ASSERT_NE(rules->contentTx.get(), nullptr);
    EXPECT_EQ(rules->contentTx->text(), Localization::Get("ui_chatrule_content"));
    // Pressed twice on purpose: a second press before the frame must leave the same result as one.
    rules->AgreeBtn();
    rules->AgreeBtn();
    frame();
    EXPECT_FALSE(UIManager::UIMIsOpened("ChatRuleWindow"));
    auto* chatGo = UIManager::UIMGetOpened("ChatWindow");
    ASSERT_NE(chatGo, nullptr);
    EXPECT_EQ(chatGo->GetComponent<ChatWindow>()->tabId, 3);  // the team tab
    // The preference holds the player's id rather than a plain flag, so consent belongs to one
    // player and not to the device.
    EXPECT_EQ(engine::PlayerPrefs::GetString("ChatRule"), std::to_string(me().id()));
}

TEST_F(ProfileEditTest, ATickerRowShowsTheSendersNameAndLineAsText) {
    auto* templ = UiTemplates::current().load("Prefab/UI/Panel/ChatChildItem");
    ASSERT_NE(templ, nullptr);
    // The row is a copy, so filling it leaves the shared template as it was.
    auto* row = engine::Object::Instantiate(*templ);
    auto* item = row->GetComponent<ChatChildItem>();
    ASSERT_NE(item, nullptr);
    auto line = std::make_shared<ChatLegionItemData>();
    line->guid = 800001;
    line->name = "<b>Ann";
    line->content = "hi <i>all";
    line->curCountry = "DE";
    item->itemRefresh_Legion(line);
    EXPECT_EQ(item->guid, 800001);
    EXPECT_EQ(item->nameTx->text().find("<b>"), std::string::npos);  // the name is not markup
    // With the tag gone and the name still there, the text was neutralised and not thrown away.
    EXPECT_NE(item->nameTx->text().find("Ann"), std::string::npos);
    EXPECT_EQ(item->contentTx->text().find("<i>"), std::string::npos);
    EXPECT_NE(item->contentTx->text().find("all"), std::string::npos);
}

TEST_F(ProfileEditTest, TheNameIsWeighedAgainstTheLimitAndOnlyANameWithinItIsSent) {
    // The limit is written into the sample data before loading, so the cases below do not depend
    // on the value the sample carries.
    auto root = boost::json::parse(readSampleData());
    root.at("config").at("nickname.length.limit").at("value") = 12;
    DataAccessor::instance().loadDataText(boost::json::serialize(root));
    const std::string ni = "\xE4\xBD\xA0";  // three bytes, weight 2
    std::string six, seven;
    // Six of these weigh 12, just at the limit, though they take 18 bytes, and seven weigh 14.
    // Counting bytes would wrongly refuse the six, and counting characters would let the seven
    // through.
    for (int i = 0; i < 6; ++i) six += ni;
    seven = six + ni;
    std::vector<std::string> pops;
    // Kept in a variable so that the same callback can be removed at the end. It writes to a local
    // list and must not outlive it.
    const Callback<std::string> heard([&](std::string text) { pops.push_back(std::move(text)); });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP), heard);
    struct Case {
        std::string name;
        bool sent, popped;
    };
    // Both kinds of letter are tried at the limit and one step above it: 12 and 13 for plain ones,
    // 12 and 14 for wide ones. The empty name is refused silently, with neither request nor
    // message.
    for (const Case& c :
         {Case{std::string(12, 'a'), true, false}, Case{six, true, false}, Case{seven, false, true},
          Case{std::string(13, 'a'), false, true}, Case{"", false, false}}) {
        SCOPED_TRACE(c.name);
        auto* w = renameWindow();
        ASSERT_NE(w, nullptr);
        // Cleared after the window has opened, so what is counted comes from the confirm alone.
        bytes.sent.clear();
        pops.clear();
        GameNet::ReleaseAllRequestHolds();  // each case's rename stands alone, as after an answer
        w->InputObj->setText(c.name);
        w->MakeSure();
        // This has to be an assertion that stops the test, because the next check reads the first
        // element.
        ASSERT_EQ(renames().size(), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(renames()[0]->params()->name(), c.name);
        }
        EXPECT_EQ(pops, c.popped
                            ? std::vector<std::string>{Localization::Get("ui_change_name_word_count_overmax")}
                            : std::vector<std::string>{});
        // Sending does not close the window, so it is still open after a good name as well as a
        // bad one.
        EXPECT_TRUE(UIManager::UIMIsOpened("ChangNameWindow"));
    }
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP), heard);
}

TEST_F(ProfileEditTest, TheChangeIsPaidWithAnAccountNameAndFreeWithout) {
    auto* w = renameWindow();
    ASSERT_NE(w, nullptr);
    // The fixture's player has an account name, so the price is shown. Emptying the name further
    // down switches the window to its free form.
    EXPECT_TRUE(on(w->CostPart));
    EXPECT_FALSE(on(w->FreePart));
    EXPECT_EQ(w->CostText->text(), "100");
    EXPECT_TRUE(on(w->CloseBtn));
    EXPECT_FALSE(on(w->ranBtnObj));
    EXPECT_FALSE(on(w->skinBtnObj));
    me().set_name("");
    // Opened anew, since the choice between the two forms is checked on a window built after the
    // name changed.
    w = renameWindow();
    EXPECT_FALSE(on(w->CostPart));
    EXPECT_TRUE(on(w->FreePart));
}

TEST_F(ProfileEditTest, TheConfirmWakesOnAnyChangeOfNameOrCountry) {
    auto* w = renameWindow();
    ASSERT_NE(w, nullptr);
    // The name the window opened with is what the input is compared to.
    const std::string name = w->lastName;
    ASSERT_FALSE(name.empty());
    frame();
    EXPECT_FALSE(w->confirmBtnObj->interactable());
    std::string other = name;
    // Flipping the case of the first letter, as from "Ann" to "ann", is the smallest change there
    // is, so the comparison has to be case-sensitive.
    other[0] = static_cast<char>(std::islower(static_cast<unsigned char>(other[0])) ? std::toupper(other[0])
                                                                                    : std::tolower(other[0]));
    w->InputObj->setText(other);  // the input's change event keeps the text
    frame();
    EXPECT_EQ(w->curName, other);
    EXPECT_TRUE(w->confirmBtnObj->interactable());
    // Typing the old name again puts the button back to sleep, so it follows the current
    // difference and not the fact that something was typed.
    w->InputObj->setText(name);
    frame();
    EXPECT_FALSE(w->confirmBtnObj->interactable());
    // The name is back to the old one here, so the country alone wakes the button.
    w->SelectCountry("country", "FR");
    frame();
    EXPECT_TRUE(w->confirmBtnObj->interactable());
}

TEST_F(ProfileEditTest, BackingOutOfTheChoiceSendsTheCountryTheWindowShows) {
    me().set_country("DE");
    auto* w = renameWindow();
    ASSERT_NE(w, nullptr);
    w->SelectBtn();
    EXPECT_TRUE(on(w->selectCountryObj));
    EXPECT_FALSE(on(w->mainPanelObj));
    // Each entry pairs an area with its countries. The same list panel shows the areas first and
    // then the countries of the chosen one, which is why its row count is checked twice.
    const auto areas = readCountryAreas();
    ASSERT_FALSE(areas.empty());
    EXPECT_EQ(w->itemPanel->itemDatas->size(), areas.size());
    const auto& [area, countries] = areas.front();
    w->SelectCountry("area", area);
    EXPECT_EQ(w->areaTitletx->text(), Localization::Get("ui_change_name_title_select_country"));
    EXPECT_EQ(w->itemPanel->itemDatas->size(), countries.size());
    // Choosing a country ends the choice and returns to the main panel, while choosing an area
    // merely goes one level down.
    w->SelectCountry("country", countries.back());
    EXPECT_TRUE(on(w->mainPanelObj));
    EXPECT_EQ(w->curCountryTx->text(), Localization::Get(countries.back()));

    // Area list, a country list, back to the areas, back to the main panel.
    w->SelectBtn();
    w->SelectCountry("area", area);
    // Closing goes back one level at a time: from the countries to the areas, and with the second
    // call to the main panel.
    w->closeAreaPanel();
    EXPECT_TRUE(on(w->selectCountryObj));
    w->closeAreaPanel();
    EXPECT_TRUE(on(w->mainPanelObj));
    // Looking through an area without picking a country must leave the earlier choice in place,
    // both here and in the request sent below.
    EXPECT_EQ(w->countryString, countries.back());
    w->InputObj->setText("Renamed");
    w->MakeSure();
    ASSERT_EQ(renames().size(), 1u);
    EXPECT_EQ(renames()[0]->params()->country(), countries.back());
}

TEST_F(ProfileEditTest, ThePhotoConfirmSendsTheRowThatIsOnAndNothingWithoutOne) {
    auto* w = show<UserIconWindow>(UserIconWindow::kName);
    ASSERT_NE(w, nullptr);
    frame();
    auto rows = w->Items->gameObject()->GetComponentsInChildren<UserIconItem>();
    ASSERT_EQ(rows.size(), 3u);
    // Row numbers start at 0 and picture names at 1, so the third row, switched on below, stands
    // for photo "3".
    EXPECT_EQ(rows[1]->ItemIconName, "2");
    // With no row switched on, the confirm sends nothing and leaves the window open for a choice.
    w->MakeSureChose();
    EXPECT_EQ(sentOf(protocol::Commands::MSG_CHANGE_PHOTO), 0u);
    EXPECT_TRUE(UIManager::UIMIsOpened(UserIconWindow::kName));
    // One photo at a time: the toggle group switches the first off.
    rows[0]->ItemToggle->setIsOn(true);
    rows[2]->ItemToggle->setIsOn(true);
    EXPECT_FALSE(rows[0]->ItemToggle->isOn());
    w->MakeSureChose();
    std::vector<std::string> photos;
    // A request without a photo would be listed as an empty string, so it would fail the
    // comparison instead of going unnoticed.
    for (const auto& [cmd, body] : bytes.sent)
        if (cmd == static_cast<int>(protocol::Commands::MSG_CHANGE_PHOTO))
            photos.push_back(
                protocol::ProtocolSerializerTable::DeserializeData<protocol::ChangePhotoRequest>(body)
                    ->params()
                    ->photo()
                    .value_or(""));
    // Comparing the whole list proves that exactly one request went out, for the row switched on
    // last.
    EXPECT_EQ(photos, std::vector<std::string>{"3"});
    frame();
    EXPECT_FALSE(UIManager::UIMIsOpened(UserIconWindow::kName));
}

}  // namespace
}  // namespace game
