#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// The texts that the sweeps over the whole product read: the client's sources and the sample assets.
namespace source_sweep {

struct SourceFile {
    std::string path;  // from the project folder
    std::string text;  // without its comments
};

inline bool endsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// Line comments go: a comment that names an event or a window is no use of it.
inline std::string withoutComments(const std::string& text, std::string_view marker) {
    std::string out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const auto at = line.find(marker);
        out += (at == std::string::npos ? line : line.substr(0, at)) + "\n";
    }
    return out;
}

// Every file under `folder` (from the project folder) whose name ends in one of `ends`.
inline std::vector<SourceFile> filesUnder(const std::string& folder, const std::vector<std::string>& ends) {
    namespace fs = std::filesystem;
    const fs::path root(GAME_SOURCE_DIR);
    std::vector<SourceFile> files;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        for (const auto& end : ends) {
            if (!endsWith(name, end)) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream s;
            s << in.rdbuf();
            const bool json = endsWith(name, ".json");
            const std::string marker = endsWith(name, ".lua.bytes") ? "--" : "//";
            files.push_back({fs::relative(entry.path(), root).string(),
                             json ? s.str() : withoutComments(s.str(), marker)});
            break;
        }
    }
    return files;
}

}  // namespace source_sweep
