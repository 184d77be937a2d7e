#include "play/PlayLook.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/ui/UiSystem.h"
#include "ui/LookCheck.h"
#include "ui/LookExceptions.h"

namespace game {

std::vector<std::string> lookAtShownScreen(const std::string& screenshot, std::vector<std::string>& open) {
    std::vector<look::Exception> accepted;
    const char* file = std::getenv("GAME_LOOK_EXCEPTIONS");
    if (file && *file) accepted = look::readExceptionFile(file, open);
    std::vector<std::string> lines;
    // A play run's finding is named by its window and its picture ("BattlePVPPanel@battle-hud.png"): the
    // sweep's own entries name windows as its scenes draw them, the play runs' entries the pictures.
    const std::string shot = std::filesystem::path(screenshot).filename().string();
    for (auto f : look::lookAtScreen(engine::ui::UiSystem::current())) {
        f.window += "@" + shot;
        std::string line = "look: " + f.window + "  " + f.kind + "  " + f.path + "  " + f.detail;
        if (const auto* e = look::acceptedBy(accepted, f)) {
            line += "  accepted [" + e->reason + "]";
        } else if (std::getenv("GAME_LOOK_FAIL")) {
            open.push_back(f.window + " " + f.kind + " " + f.path);
        }
        lines.push_back(std::move(line));
    }
    std::ofstream beside(screenshot + ".look.txt");
    for (const auto& line : lines) beside << line << "\n";
    return lines;
}

}  // namespace game
