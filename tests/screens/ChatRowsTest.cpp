/*
 * Covers the rows of the chat lists and the pieces around them: partner rows with unread marks,
 * legion lines and their reports, the country picker, portraits fetched from the web, and markup
 * shown as plain text. Rows are built from the sample templates and filled through itemRefresh,
 * after which the tests send messages or call the click handlers and read the widgets. The unread
 * marks and the open conversation live in shared chat state, not in the row.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ChatFixture.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/Localization.h"
#include "engine/WebRequest.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "screens/chat/ChatExampleWindow.h"
#include "screens/chat/ChatLegionItem.h"
#include "screens/chat/ChatLegionItemData.h"
#include "screens/chat/ChatRows.h"
#include "screens/chat/PtpPlayerItem.h"
#include "screens/profile/CountryInfoManager.h"
#include "screens/profile/PortraitIcon.h"
#include "screens/profile/SelectCountryWindow.h"
#include "services/social/ChatCaster.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"
#include "ui/ItemPanel.h"

namespace game {
namespace {

std::string panel(const char* name) {
    return std::string(GAME_SOURCE_DIR) + "/assets/sample/Prefab/UI/Panel/" + name + ".json";
}

class ChatRowsTest : public ChatTest {
protected:
    // Returns null when the template cannot be loaded or does not carry the component T, so
    // callers assert on the result.
    template <class T>
    T* row(const char* name) {
        auto* go = engine::ui::instantiatePrefab(panel(name));
        return go ? go->GetComponent<T>() : nullptr;
    }
    // The legion form opens the country picker under this name.
    SelectCountryWindow* openCountries() {
        const WindowParams params{{"country", std::string("FR")}};
        UIManager::UIMShowWindow("SelectAreaWindow", &params, {});
        frame();
        auto* go = UIManager::UIMGetOpened("SelectAreaWindow");
        return go ? go->GetComponent<SelectCountryWindow>() : nullptr;
    }
    std::size_t shown(const SelectCountryWindow& w) { return w.itemPanel->itemDatas->size(); }
};

TEST_F(ChatRowsTest, ThePartnerRowShowsItsUnreadMarkOnlyWhileItsConversationIsClosed) {
    auto* item = row<PtpPlayerItem>("PtpPlayerItem");
    ASSERT_NE(item, nullptr);
    item->objEnable();
    s().chatHandle.AddPTPNoticeID(5);
    s().chatHandle.AddPTPNoticeID(6);
    // With 0 no partner's conversation is open, so the mark of user 5 may show.
    ChatCaster::setPtpGuid(0);
    // The row data travels in a std::any, which gives its content back only as the exact type put
    // in: here a plain PtpPlayerItemData, for legion lines a shared_ptr.
    item->itemRefresh(std::any(PtpPlayerItemData{5, "Ann", -1}));
    EXPECT_EQ(item->ptpNameTx->text(), "Ann");
    EXPECT_TRUE(item->noticeObj->activeSelf());
    EXPECT_FALSE(item->selectImg->enabled());
    // Another partner's message leaves this row alone; opening this one clears its mark.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_CHAT_UPDATE_PTP), std::int64_t{6}, false);
    EXPECT_TRUE(item->noticeObj->activeSelf());
    std::int64_t selected = 0;
    Callback<std::int64_t> onSelect([&](std::int64_t id) { selected = id; });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_CHAT_SELECT_PTP), onSelect);
    // One click announces the partner, clears the unread id and hides the mark. Just the id 5 is
    // cleared; 6 stays unread.
    item->ClickThisItem();
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_CHAT_SELECT_PTP), onSelect);
    EXPECT_EQ(selected, 5);
    EXPECT_FALSE(item->noticeObj->activeSelf());
    EXPECT_TRUE(item->selectImg->enabled());
    EXPECT_FALSE(s().chatHandle.IsPTPNoticeID(5));
    EXPECT_TRUE(s().chatHandle.IsPTPNoticeID(6));
    // The open conversation's row never shows the mark.
    s().chatHandle.AddPTPNoticeID(5);
    item->itemRefresh(std::any(PtpPlayerItemData{5, "Ann", -2}));
    EXPECT_FALSE(item->noticeObj->activeSelf());
    EXPECT_TRUE(item->militaryImg->enabled());  // -2: the row's preset icon
    // With -1 the row has no icon, so a row used again after -2 has to switch its picture off.
    item->itemRefresh(std::any(PtpPlayerItemData{5, "Ann", -1}));
    EXPECT_FALSE(item->militaryImg->enabled());
    item->objDisable(nullptr);
}

TEST_F(ChatRowsTest, AReportedLegionLineQuotesTheTextTheRowShowsTranslatedOrNot) {
    auto* item = row<ChatLegionItem>("ChatLegionItem");
    ASSERT_NE(item, nullptr);
    item->objEnable();
    auto line = std::make_shared<ChatLegionItemData>();
    line->eventId = "e9";
    line->chattype = "chat";
    line->guid = 800002;
    line->name = "Ketil";
    line->content = "bis gleich an der Front";
    item->itemRefresh(std::any(line));
    ChatCaster::reportTime = 0;
    // Reports the line, reads the text quoted in the window and closes it again, so that the next
    // call cannot read the old window. The one-second frame gives the closing time to finish.
    const auto reported = [&] {
        item->ReportChat();
        frame();
        auto* go = UIManager::UIMGetOpened("ChatExampleWindow");
        const std::string quoted = go ? go->GetComponent<ChatExampleWindow>()->content : "<none>";
        if (go) UIManager::UIMCloseWindow("ChatExampleWindow", false, false);
        frame(1);
        return quoted;
    };
    EXPECT_EQ(reported(), "bis gleich an der Front");
    // The translation is addressed by event id; "e9" is the id of this row's line. From then on
    // the row shows, and a report quotes, the translated text.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_TRANSLATE_CONTENT_CHAT_2_LEGION), std::string("e9"),
                         std::string("see you at the front"), false);
    EXPECT_EQ(reported(), "see you at the front");
    item->objDisable(nullptr);
}

TEST_F(ChatRowsTest, TheCountryChoiceGoesAreaThenCountryAndBackOutStepByStep) {
    auto* w = openCountries();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->areaList, (std::vector<std::string>{"Europe", "America"}));
    EXPECT_EQ(shown(*w), 2u);
    EXPECT_EQ(w->areaTitletx->text(), Localization::Get("ui_change_name_title_select_area"));
    // The first argument tells which step the choice belongs to. Picking an area replaces the two
    // areas with the three countries of Europe and changes the title.
    w->SelectCountry("area", "Europe");
    EXPECT_EQ(shown(*w), 3u);
    EXPECT_EQ(w->areaTitletx->text(), Localization::Get("ui_change_name_title_select_country"));
    // The same call does two things: from the countries it goes back to the areas, and from the
    // areas it closes the window.
    w->closeAreaPanel();
    EXPECT_EQ(shown(*w), 2u);
    w->closeAreaPanel();
    frame(1);
    EXPECT_FALSE(UIManager::UIMIsOpened("SelectAreaWindow"));
}

TEST_F(ChatRowsTest, ACountryPickClosesTheWindowBeforeItIsAnnounced) {
    auto* w = openCountries();
    ASSERT_NE(w, nullptr);
    std::string chosen;
    // Starts as true so that the test also fails if the callback is never called.
    bool openAtBroadcast = true;
    Callback<std::string> onChosen([&](std::string key) {
        chosen = key;
        openAtBroadcast = UIManager::UIMIsOpened("SelectAreaWindow");
    });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_CREATE_CHANGE_COUNTRY), onChosen);
    w->SelectCountry("area", "America");
    // The window answers this choice of a country with an event of its own. The listener looks at
    // the window during that second event, so closing it afterwards would be too late.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_CHANGE_COUNTRY), std::string("country"),
                         std::string("CA"), false);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_CREATE_CHANGE_COUNTRY), onChosen);
    EXPECT_EQ(chosen, "CA");
    EXPECT_FALSE(openAtBroadcast);
}

TEST_F(ChatRowsTest, APortraitIsFetchedOnceAndAFailedFetchKeepsThePictureShown) {
    engine::ui::Bitmap picture(4, 4);
    const TempDir folder;
    const auto file = folder.path() / "portrait.png";
    ASSERT_TRUE(picture.writePng(file.string()));
    // The picture is read back as raw bytes, in binary mode so that no platform changes line ends,
    // and served from memory.
    std::stringstream png;
    png << std::ifstream(file, std::ios::binary).rdbuf();
    LocalHttpServer server;
    int gets = 0;
    server.server.Get("/p/1.png", [&](const httplib::Request&, httplib::Response& res) {
        ++gets;
        res.set_content(png.str(), "image/png");
    });
    server.start();
    auto* go = engine::ui::instantiatePrefab(panel("PtpPlayerItem"));
    ASSERT_NE(go, nullptr);
    auto* icon = go->AddComponent<PortraitIcon>();
    icon->image = go->GetComponent<PtpPlayerItem>()->militaryImg;
    icon->setIcon(server.url("/p/1.png"), "");
    // While the first fetch runs there is no picture to keep, so the image stays hidden.
    EXPECT_FALSE(icon->image->enabled());
    runUntil([&] { return icon->image->enabled(); });
    const std::string sprite = icon->image->sprite();
    EXPECT_FALSE(sprite.empty());
    // The same address again has to show at once: no frame runs before the check, and the request
    // count at the end stays at 1.
    icon->setIcon(server.url("/p/1.png"), "");
    EXPECT_TRUE(icon->image->enabled());
    // The server has no handler for this path and answers 404. The sprite must then still be the
    // earlier one, and gets does not count this request, since it belongs to the other path.
    icon->setIcon(server.url("/p/missing.png"), "");
    runUntil([&] { return icon->image->enabled(); });
    EXPECT_EQ(icon->image->sprite(), sprite);
    EXPECT_EQ(gets, 1);
}

// Markup typed into a chat line or a name shows in the chat rows as written, whether the label reads
// markup or not.
TEST_F(ChatRowsTest, MarkupInALineShowsAsText) {
    auto* label = world->createObject("Line")->AddComponent<engine::ui::Text>();
    const engine::Ref<engine::ui::Text> ref(label);
    for (const bool rich : {true, false})
        for (const std::string line : {"<b>Ace</b>", "<color=#f00>x</color>"}) {
            label->setSupportRichText(rich);
            showPlain(ref, line);
            std::string shown;
            // Joins the characters that are laid out for drawing; a tag read as markup would be
            // missing from them. The cast to char is enough because the sample lines are plain
            // ASCII.
            for (const engine::ui::TextGlyph& g : label->layout({600, 50}).glyphs)
                shown += static_cast<char>(g.character);
            EXPECT_EQ(shown, line) << rich;
        }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Names are looked up byte for byte, and an unknown one gives an empty code. Case, a trailing
// space or a straight apostrophe instead of the typographic one are enough to miss. The hex
// escapes in the Ivory Coast name end where they should because the letters after them, t and I,
// are not hex digits.
TEST(CountryTable, NamesAreMatchedExactly) {
    struct Case {
        const char* name;
        const char* code;
    };
    for (const Case& c : {Case{"Germany", "DE"}, Case{"germany", ""}, Case{"Germany ", ""},
                          Case{"C\xC3\xB4te d\xE2\x80\x99Ivoire", "CI"}, Case{"C\xC3\xB4te d'Ivoire", ""},
                          Case{"World", "001"}, Case{"Computer", "US"}, Case{"Atlantis", ""}, Case{"", ""}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CountryInfoManager::GetCountrySimpleName(c.name), c.code);
    }
}

}  // namespace
}  // namespace game
