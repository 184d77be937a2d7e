#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "LookWorld.h"
#include "engine/Debug.h"
#include "engine/ui/UiSystem.h"
#include "ui/LookCheck.h"
#include "ui/LookExceptions.h"
#include "ui/UIManager.h"

// Every window template drawn with a garage's data and looked at as a player does.
//   LOOK_WINDOWS=GaragePanel,ShopPanel   only these windows
//   LOOK_REPORT=FILE                     also writes the report (every finding, accepted or not) there
namespace game {
namespace {

const std::string kLookSample = std::string(GAME_SOURCE_DIR) + "/assets/sample";
const std::string kExceptionFile = std::string(GAME_SOURCE_DIR) + "/tests/look/look-exceptions.txt";

// The templates that open as windows and panels of their own. Rows ("...Item"), panes ("...Part") and the
// other pieces are made by the windows that hold them and filled from their data there: drawn alone, they
// show the template's placeholders, which no player sees. They are judged inside those windows.
bool isWindow(const std::string& name) {
    return name.ends_with("Window") || name.ends_with("Panel");
}

std::vector<std::string> chosenWindows() {
    std::set<std::string> only;
    if (const char* env = std::getenv("LOOK_WINDOWS")) {
        std::stringstream list(env);
        for (std::string name; std::getline(list, name, ',');)
            if (!name.empty()) only.insert(name);
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kLookSample + "/Prefab/UI/Panel"))
        if (entry.path().extension() == ".json") {
            const std::string name = entry.path().stem().string();
            if (isWindow(name) && (only.empty() || only.contains(name))) names.push_back(name);
        }
    std::sort(names.begin(), names.end());
    return names;
}

class LookSweepTest : public LookWorld {
protected:
    // The window as a player finds it once it has opened; null when it does not open or closes at once.
    engine::GameObject* show(const std::string& name) {
        engine::LogCapture log;
        UIManager::ShowRequest request;
        try {
            UIManager::UIMShowWindow(name, nullptr, request);
            for (int i = 0; i < 30; ++i) frame(0.05);
        } catch (const std::exception&) {
        }
        return UIManager::UIMGetOpened(name);
    }
    void closeAll() {
        try {
            UIManager::UIMCloseAllWindow(false);
            frame();
        } catch (const std::exception&) {
        }
    }
};

TEST_F(LookSweepTest, EveryWindowLooksRightToAPlayer) {
    std::ifstream file(kExceptionFile);
    std::vector<std::string> errors;
    const auto accepted = look::readExceptions(file, errors);
    for (const auto& e : errors) ADD_FAILURE() << kExceptionFile << " " << e;

    std::map<std::string, std::vector<look::Finding>> byWindow;
    std::vector<std::string> unopened;
    for (const auto& name : chosenWindows()) {
        engine::GameObject* window = show(name);
        if (!window) {
            unopened.push_back(name);
        } else {
            byWindow[name] = look::lookAt(engine::ui::UiSystem::current(), *window, name);
        }
        closeAll();
    }

    std::ostringstream report;
    int open = 0, excepted = 0;
    for (const auto& [name, findings] : byWindow) {
        if (findings.empty()) continue;
        report << name << "\n";
        for (const auto& f : findings) {
            const auto* e = look::acceptedBy(accepted, f);
            (e ? excepted : open)++;
            report << "  " << (e ? "accepted " : "") << f.kind << "  " << f.path << "  " << f.detail;
            if (e) report << "  [" << e->reason << "]";
            report << "\n";
        }
    }
    report << byWindow.size() << " windows looked at, " << open << " findings, " << excepted << " accepted\n";
    if (!unopened.empty()) {
        report << "not opened as windows (rows and parts, drawn inside the windows that hold them):";
        for (const auto& n : unopened) report << " " << n;
        report << "\n";
    }
    // An entry that matches nothing any more was mended: it goes, so that the list keeps only what holds.
    int stale = 0;
    for (const auto& e : accepted)
        if (!e.used && (e.window.find('*') != std::string::npos ? !std::getenv("LOOK_WINDOWS")
                                                                : byWindow.contains(e.window))) {
            ++stale;
            report << "line " << e.line
                   << " of the exception file matches nothing any more (delete it): " << e.window << " | "
                   << e.kind << " | " << e.path << "\n";
        }
    std::cout << report.str();
    if (const char* out = std::getenv("LOOK_REPORT")) std::ofstream(out) << report.str();
    EXPECT_EQ(open, 0) << "findings outside " << kExceptionFile << " (see the report above)";
    EXPECT_EQ(stale, 0) << "exceptions that match nothing any more (see the report above)";
}

}  // namespace
}  // namespace game

namespace {

TEST(LookExceptionsTest, AnEntryNeedsFourPartsAndAReasonAndItsPatternsMatchRunsOfCharacters) {
    std::istringstream file(
        "# comment\n"
        "QuestMaxWindow | plain-square | Frame/List/*/Icon | open: issue 90 item 5\n"
        "* | contrast | */Close/Text | the close cross is drawn on its own yellow plate\n"
        "ShopPanel | spill | Frame |\n"
        "ShopPanel | spill\n");
    std::vector<std::string> errors;
    const auto list = game::look::readExceptions(file, errors);
    ASSERT_EQ(list.size(), 2u);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("line 4"), std::string::npos);
    EXPECT_NE(errors[1].find("line 5"), std::string::npos);
    const game::look::Finding icon{"QuestMaxWindow", "QuestMaxWindow/Frame/List/item&2/Icon", "plain-square",
                                   ""};
    // Paths are matched whole: the pattern above starts at Frame, the finding at the window.
    EXPECT_EQ(game::look::acceptedBy(list, icon), nullptr);
    const game::look::Finding cross{"TurntableWindow", "TurntableWindow/Frame/Close/Text", "contrast", ""};
    EXPECT_EQ(game::look::acceptedBy(list, cross), &list[1]);
    EXPECT_TRUE(game::look::Exception::glob("*/List/*/Icon", "QuestMaxWindow/Frame/List/item&2/Icon"));
    EXPECT_FALSE(game::look::Exception::glob("*/List/*/Icon", "QuestMaxWindow/Frame/List/item&2/IconBg"));
}

}  // namespace
