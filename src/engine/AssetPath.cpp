/*
 * Maps an asset name to a file inside a folder and reads files whole. resolve first refuses names
 * by their text alone, then compares the resolved paths, which also catches links; it does not
 * require the file to exist, so a missing one shows up in readFile.
 */
#include "engine/AssetPath.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/EngineError.h"

namespace engine {

std::string AssetPath::resolve(const std::string& folder, std::string_view name, std::string_view extension) {
    namespace fs = std::filesystem;
    const std::string shown(name);
    // System calls end a path at a null character, so such a name would open a different file from
    // the one checked.
    if (name.empty() || name.find('\0') != std::string_view::npos ||
        name.find('\\') != std::string_view::npos)
        throw EngineError("asset name \"" + shown + "\" is not a plain relative path");
    const fs::path relative(shown);
    if (relative.is_absolute() || relative.has_root_name())
        throw EngineError("asset name \"" + shown + "\" must be relative");
    for (const auto& part : relative)
        if (part == "..") throw EngineError("asset name \"" + shown + "\" must not contain \"..\"");
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(fs::path(folder), ec);
    const fs::path file = fs::weakly_canonical(fs::path(folder) / (shown + std::string(extension)), ec);
    if (ec) throw EngineError("asset \"" + shown + "\" cannot be resolved");
    // Links inside the folder must not lead out of it either.
    auto [b, f] = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
    // The paths are compared part by part, so "/a/bc/x" is not taken to lie inside "/a/b", as a
    // comparison of plain text prefixes would have it.
    if (b != base.end()) throw EngineError("asset \"" + shown + "\" lies outside its folder");
    return file.string();
}

std::string AssetPath::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw EngineError(path + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace engine
