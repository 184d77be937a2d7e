#include "engine/FileText.h"

#include <cstdio>
#include <memory>

namespace engine {

std::optional<std::string> readFileText(const std::string& path) {
    // stdio rather than a stream: a stream reports a failed read (a folder, an I/O error) as the end of
    // the file, which would pass a truncated text off as the whole one.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return std::nullopt;
    std::string text;
    char buffer[1 << 16];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, file.get())) text.append(buffer, n);
    if (std::ferror(file.get())) return std::nullopt;
    return text;
}

}  // namespace engine
