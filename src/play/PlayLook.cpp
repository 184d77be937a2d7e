#include "play/PlayLook.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/ui/UiSystem.h"
#include "ui/look/LookCheck.h"
#include "ui/look/LookExceptions.h"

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
            line += "  accepted [" + e->reason + "] (line " + std::to_string(e->line) + ")";
        } else if (std::getenv("GAME_LOOK_FAIL")) {
            open.push_back(f.window + " " + f.kind + " " + f.path);
        }
        lines.push_back(std::move(line));
    }
    // An entry for this picture by its name that matches nothing on it was mended, or names the wrong
    // window or path: it goes, as the sweep's own do. An entry for many pictures ("*") is judged over all
    // of them by scripts/screenshots.sh.
    for (const auto& e : accepted) {
        const auto at = e.window.rfind('@');
        if (e.used || at == std::string::npos || e.window.substr(at + 1) != shot) continue;
        lines.push_back("look: line " + std::to_string(e.line) +
                        " of the look exceptions matches nothing on " + shot +
                        " any more (delete it): " + e.window + " | " + e.kind + " | " + e.path);
        if (std::getenv("GAME_LOOK_FAIL")) open.push_back("stale exception line " + std::to_string(e.line));
    }
    std::ofstream beside(screenshot + ".look.txt");
    for (const auto& line : lines) beside << line << "\n";
    return lines;
}

}  // namespace game
