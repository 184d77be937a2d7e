/*
 * Lets the shipped asset folder play the part of the store's expansion file.
 */
#include "startup/ExpansionFiles.h"

#include <filesystem>

#include "engine/Application.h"

namespace game {

std::string DesktopExpansionFiles::expansionFolder() {
    return engine::Application::streamingAssetsPath();
}

std::optional<std::string> DesktopExpansionFiles::mainFile(const std::string& folder) {
    std::error_code ec;
    // The error_code overload reports failure as false instead of throwing, so a missing or
    // unreadable folder gives nullopt.
    if (std::filesystem::is_directory(folder, ec)) return folder;
    return std::nullopt;
}

}  // namespace game
