/*
 * Exercises the chat's pop-up menu: which entries it offers for a line or a user, and what
 * translating, reporting and challenging do. A test first refreshes the menu with its subject and
 * then calls the action, which works on that subject and calls the close callback when it is done.
 * Translations run against a local HTTP server whose address is loaded through a settings file. A
 * last test checks the rule for which web addresses may be fetched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ChatFixture.h"
#include "core/Config.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/WebRequest.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "protocol/social_activity/social_chat.h"
#include "screens/chat/ChatRows.h"
#include "screens/chat/PopMenu.h"
#include "screens/chat/PopMenuItem.h"
#include "screens/chat/WebAddress.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"
#include "ui/InformWindow.h"
#include "ui/ItemPanel.h"

namespace game {
namespace {

class ChatMenuTest : public ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        auto* go = engine::ui::instantiatePrefab(std::string(GAME_SOURCE_DIR) +
                                                 "/assets/sample/Prefab/UI/Panel/PopMenu.json");
        ASSERT_NE(go, nullptr);
        menu = go->GetComponent<PopMenu>();
        ASSERT_NE(menu, nullptr);
    }
    void TearDown() override {
        // Settings loaded by useTranslator are global and would otherwise carry over into later
        // tests.
        Config::reset();
        ChatTest::TearDown();
    }
    // Makes a chat entry whose sender is the given id. Tests pass 42 for a stranger, their own id,
    // or 0 for a system line.
    std::shared_ptr<ChatData> line(std::int64_t sender, const std::string& text = "hello") {
        auto chat = std::make_shared<protocol::Chat>();
        chat->set_guid(sender);
        chat->set_name("Sender");
        chat->set_message(text);
        chat->set_type(100);
        return std::make_shared<ChatData>(7, chat, std::nullopt, false, 100, nullptr);
    }
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (const auto& e : menu->entries()) out.push_back(e.itemName);
        return out;
    }
    static std::string t(const char* key) { return Localization::Get(key); }
    void useTranslator(const std::string& base) {
        const auto file = settingsFolder.path() / "settings.json";
        // The stream is a temporary, so the file is closed at the end of this statement and
        // complete when loadSettings reads it.
        std::ofstream(file) << R"({"TRANSLATE_SERVICE_URL": ")" + base + R"("})";
        Config::loadSettings(file.string());
    }
    TempDir settingsFolder;
    PopMenu* menu = nullptr;
    int closed = 0;
    // Counts how often the menu asks to be closed. Tests that wait for a reply use the count as
    // their sign that the action has finished.
    PopMenuCallBack close{[this] { ++closed; }};
};

TEST_F(ChatMenuTest, TheEntriesFollowTheSenderAndTheFriendList) {
    const std::int64_t self = me().id();
    menu->itemRefresh_Chat(line(42), true, close);
    EXPECT_EQ(labels(), (std::vector<std::string>{t("ui_chat_item_translate"), t("ui_chat_item_copy"),
                                                  t("ui_chat_item_report"), t("ui_chat_item_pk")}));
    // On the player's own line the duel entry goes, while translate, copy and report stay.
    menu->itemRefresh_Chat(line(self), true, close);
    EXPECT_EQ(labels(), (std::vector<std::string>{t("ui_chat_item_translate"), t("ui_chat_item_copy"),
                                                  t("ui_chat_item_report")}));
    // A system line has nobody behind it: no duel either.
    menu->itemRefresh_Chat(line(0), true, close);
    EXPECT_EQ(labels(), (std::vector<std::string>{t("ui_chat_item_copy")}));
    menu->itemRefresh_User({42, "Friendless", 10}, false, close.cb);
    EXPECT_EQ(labels(), (std::vector<std::string>{t("ui_chat_watch_user"), t("ui_chat_title_ptp"),
                                                  t("ui_friend_addfriend"), t("ui_chat_item_pk")}));
    EXPECT_EQ(menu->labelTxs[0]->text(), "Friendless");
    EXPECT_EQ(menu->itemPanel->itemList.size(), 4u);
}

TEST_F(ChatMenuTest, ADuelNeverGoesToUserZero) {
    menu->itemRefresh_User({0, "System", -1}, false, close.cb);
    // User 0 stands for the system here: the action sends no invitation but still closes the menu
    // once.
    menu->PkContent();
    EXPECT_EQ(sentOf(protocol::Commands::MSG_ROOM_PKINVITE_ASK), 0u);
    EXPECT_EQ(closed, 1);
}

TEST_F(ChatMenuTest, AStoredTranslationShowsAtOnceAndTheOriginalComesBackWithoutARequest) {
    auto entry = line(42);
    // The entry already holds "hallo" for "hello", so translating needs no server, and this test
    // starts none.
    entry->translateData = TranslateData{"42", "de", "hello", "hallo", false};
    std::vector<std::string> shown;
    int loadings = 0;
    Callback<std::string, std::string> onShow([&](std::string, std::string text) { shown.push_back(text); });
    Callback<std::string, bool> onLoading([&](std::string, bool) { ++loadings; });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_TRANSLATE_CONTENT_CHAT_2), onShow);
    Messenger::AddListener(gameEventKey(GameEvents::EVT_TRANSLATE_LOADING), onLoading);
    menu->itemRefresh_Chat(entry, true, close);
    menu->TranslateChatContent();
    EXPECT_TRUE(entry->isTranslated);
    // The entries are built on refresh, so the menu has to be refreshed before its first label can
    // change to the one for the original text.
    menu->itemRefresh_Chat(entry, true, close);
    EXPECT_EQ(labels().front(), t("ui_chat_item_original"));
    menu->ReverseTranslateChatContent();
    EXPECT_FALSE(entry->isTranslated);
    EXPECT_EQ(shown, (std::vector<std::string>{"hallo", "hello"}));
    // No loading event was sent in either direction, which is how the test sees that nothing was
    // requested. The two closes are one for each action.
    EXPECT_EQ(loadings, 0);
    EXPECT_EQ(closed, 2);
    // Both listeners refer to local variables, so they have to be removed before the test returns.
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_TRANSLATE_CONTENT_CHAT_2), onShow);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_TRANSLATE_LOADING), onLoading);
}

TEST_F(ChatMenuTest, ATranslationIsStoredOnlyWhenTheReplyNamesTheSender) {
    LocalHttpServer server;
    std::string replyId = "42";
    int posts = 0;
    std::string form;
    // The handler reads replyId at the time of each request, so the loop below can change the
    // answer without registering it again.
    server.server.Post(
        "/translator/translator.php", [&](const httplib::Request& req, httplib::Response& res) {
            ++posts;
            form = req.body;
            res.set_content(R"({"id":")" + replyId + R"(","text":"[de] hello"})", "application/json");
        });
    server.start();
    useTranslator(server.url(""));
    // The entry's sender is 42 in both passes. A reply naming 43 closes the menu but stores
    // nothing, and the one naming 42 is kept.
    for (const std::string id : {"43", "42"}) {
        SCOPED_TRACE(id);
        replyId = id;
        auto entry = line(42);
        // Reset before the action, or the wait below would end at once on the count of the
        // previous pass.
        closed = 0;
        menu->itemRefresh_Chat(entry, true, close);
        menu->TranslateChatContent();
        runUntil([&] { return closed > 0; });
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(entry->isTranslated, id == "42");
        EXPECT_EQ(entry->translateData.has_value(), id == "42");
    }
    // Each pass makes a new entry without a stored translation, so each one posts once.
    EXPECT_EQ(posts, 2);
    EXPECT_NE(form.find("id=42"), std::string::npos);
    EXPECT_NE(form.find("text=hello"), std::string::npos);
}

TEST_F(ChatMenuTest, AnInsecureTranslationServiceIsNeverAsked) {
    // Plain http to a host that is not the local machine is refused, yet the menu still closes, so
    // the user is not left waiting.
    useTranslator("http://translate.example.com");
    auto entry = line(42);
    menu->itemRefresh_Chat(entry, true, close);
    menu->TranslateChatContent();
    runUntil([&] { return closed > 0; });
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(entry->translateData.has_value());
}

TEST_F(ChatMenuTest, ASecondReportInsideTheIntervalShowsTheWaitInWholeMinutes) {
    auto entry = line(42);
    frame(200);
    // With 30 of the 90 s gone, 60 s are left, which the message gives as 1 minute.
    ChatCaster::reportTime = chatClockSeconds() - 30;  // "chat.rule.time" is 90 s
    menu->itemRefresh_Chat(entry, true, close);
    menu->ReportContent();
    frame();
    auto* go = UIManager::UIMGetOpened("InformWindow");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetComponent<InformWindow>()->InformText->text(),
              fillPlaceholders(t("ui_chatrule_report_time"), {"1"}));
    // The report itself must not start: only the notice about the wait opens, and the menu closes.
    EXPECT_FALSE(UIManager::UIMIsOpened("ChatExampleWindow"));
    EXPECT_EQ(closed, 1);
}

TEST(ChatTexts, OnlySecureOrLoopbackAddressesOfTheListedHostsAreFetched) {
    const std::vector<std::string> hosts{"pics.example.com"};
    struct Case {
        const char* url;
        bool allowed;
    };
    // Host names compare without regard to case and the explicit port 443 is fine. Loopback
    // addresses pass over plain http without being listed. In the address with an @, the part
    // before it is user information, so its host is evil.com.
    for (const Case& c :
         {Case{"https://pics.example.com/a.png", true}, Case{"https://PICS.example.com:443/a", true},
          Case{"http://pics.example.com/a.png", false}, Case{"https://evil.example.com/a", false},
          Case{"http://127.0.0.1:8080/p/1.png", true}, Case{"http://localhost/p", true},
          Case{"https://pics.example.com@evil.com/a", false}, Case{"file:///etc/passwd", false},
          Case{"", false}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(allowedWebAddress(c.url, hosts), c.allowed);
    }
}

}  // namespace
}  // namespace game
