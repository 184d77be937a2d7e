#pragma once
// A folder of this fuzz process's own for the targets whose loaders read files, and writing one there.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzzfiles {

// Made in the temporary folder on first use and removed with everything in it when the process ends.
inline const std::filesystem::path& folder() {
    struct Own {
        std::filesystem::path path;
        Own() {
            std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-XXXXXX").string();
            if (!mkdtemp(pattern.data())) std::abort();
            path = pattern;
        }
        ~Own() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Own made;
    return made.path;
}

inline std::filesystem::path write(const std::string& relative, const std::uint8_t* data, std::size_t size) {
    const auto file = folder() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

inline std::string read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace fuzzfiles
