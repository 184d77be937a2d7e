#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>

#include "SourceSweep.h"

namespace {

using source_sweep::SourceFile;

// Events that the client awaits and that come from outside what this tree raises, each with its raiser.
const std::map<std::string, std::string> kRaisedOutside = {
    {"EVT_ACCOUNT_BIND_ACCOUNT", "the channel SDK's account binding"},
    {"EVT_ACTIVE_UPDATE_SCENEREWARD_OVER", "the activity scripts, when a scene's extra-reward period ends"},
    {"EVT_AI_FOCUS_STOP", "the level scripts of the boss battles"},
    {"EVT_BATTLE_TANK_LEVELUP", "the room's level-up broadcast, which the room server does not send"},
    {"EVT_EQUIP_OPEN", "the equipment scripts, with the slot types they carry"},
    {"EVT_FRIEND_INROOM", "the friends' presence service"},
    {"EVT_FRIEND_ONLINE", "the friends' presence service"},
    {"EVT_GARAGE_EQUIPITEM_OUT", "the garage scripts"},
    {"EVT_ITM_SHOP_BUY", "the activity scripts' limited offers"},
    {"EVT_WINDOW_EQUIP_CLOSE", "the equipment scripts, closing every window over the garage at once"},
};

struct EventUses {
    std::map<std::string, std::set<std::string>> awaited;  // event -> files
    std::set<std::string> raised;
};

bool isNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// A use awaits the event when its statement subscribes (a listener call, the panels' `add` helper) or
// when a handler follows it in a table; every other use names it to raise it, now or when a time is due.
bool awaits(const std::string& text, std::size_t at, std::size_t end) {
    const std::size_t found = text.find_last_of(";{}", at == 0 ? 0 : at - 1);
    const std::size_t start = found == std::string::npos ? 0 : found + 1;
    std::string before = text.substr(start, at - start);
    for (char& c : before) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (before.find("listen") != std::string::npos) return true;
    const std::size_t add = before.rfind("add(");
    if (add != std::string::npos &&
        (add == 0 || !std::isalnum(static_cast<unsigned char>(before[add - 1]))) &&
        before.find_first_not_of("abcdefghijklmnopqrstuvwxyz:", add + 4) == std::string::npos)
        return true;
    std::size_t next = text.find_first_not_of(" \t\n", end);
    if (next == std::string::npos || text[next] != ',') return false;
    next = text.find_first_not_of(" \t\n", next + 1);
    return next != std::string::npos && (text[next] == '&' || text.compare(next, 8, "Callback") == 0);
}

EventUses eventUses(const std::vector<SourceFile>& files) {
    EventUses uses;
    for (const auto& file : files) {
        // The enumeration itself names every event once.
        if (file.path.find("core/GameEvents.") != std::string::npos) continue;
        const std::string& text = file.text;
        for (std::size_t at = text.find("EVT_"); at != std::string::npos; at = text.find("EVT_", at + 1)) {
            if (at > 0 &&
                (isNameChar(text[at - 1]) || std::islower(static_cast<unsigned char>(text[at - 1]))))
                continue;
            std::size_t end = at + 4;
            while (end < text.size() && isNameChar(text[end])) ++end;
            const std::string event = text.substr(at, end - at);
            if (awaits(text, at, end))
                uses.awaited[event].insert(file.path);
            else
                uses.raised.insert(event);
        }
    }
    return uses;
}

std::vector<SourceFile> everything() {
    auto files = source_sweep::filesUnder("src", {".cpp", ".h"});
    // Scene data raises events through its state machines' message triggers; scripts through the bus.
    for (auto& f : source_sweep::filesUnder("assets/sample", {".json", ".lua.bytes"})) files.push_back(f);
    return files;
}

}  // namespace

TEST(AwaitedEventsSweepTest, EveryEventSomeCodeAwaitsIsRaisedSomewhere) {
    const EventUses uses = eventUses(everything());
    ASSERT_GT(uses.awaited.size(), 100u);  // the sweep did read the sources
    for (const auto& [event, files] : uses.awaited) {
        if (uses.raised.count(event) || kRaisedOutside.count(event)) continue;
        std::string where;
        for (const auto& f : files) where += " " + f;
        ADD_FAILURE() << event << " is awaited and never raised:" << where;
    }
    // An entry above that the tree raises after all, or that nobody awaits, goes.
    for (const auto& [event, raiser] : kRaisedOutside) {
        EXPECT_EQ(uses.raised.count(event), 0u) << event << " is raised here now";
        EXPECT_EQ(uses.awaited.count(event), 1u) << event << " is no longer awaited";
    }
}

TEST(AwaitedEventsSweepTest, AListenerOrAHandlerTableAwaitsAndAnyOtherUseRaises) {
    const std::vector<SourceFile> files = {
        {"a.cpp",
         "Messenger::AddListener(eventKey(GameEvents::EVT_A), cb);\n"
         "listenMember<>(add, gameEventName(E::EVT_B), this, &P::b);\n"
         "add(E::EVT_C, Callback<>::bind(this, &P::c));\n"
         "const Handler table[] = {{E::EVT_D, &P::d}};\n"
         "broadcast(GameEvents::EVT_B); const auto key = gameEventKey(E::EVT_E);\n"},
        {"scene.json", R"({"trigger":"FSM_TRIGGER_MESSAGE","param":"EVT_A"})"},
    };
    const EventUses uses = eventUses(files);
    EXPECT_EQ(uses.awaited.size(), 4u);
    EXPECT_EQ(uses.raised, (std::set<std::string>{"EVT_A", "EVT_B", "EVT_E"}));
}
