/*
 * Turns a bundle name into the path of its file in one folder, and reads whole files into strings.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "resources/BundleLocator.h"

namespace game {

// Bundles as "<name>.pkg" files of one folder.
class FolderLocator : public BundleLocator {
public:
    explicit FolderLocator(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::string loaderGetBundleURL(const std::string& name) override {
        return (folder_ / (name + ".pkg")).string();
    }

private:
    std::filesystem::path folder_;
};

inline std::string fileBytes(const std::filesystem::path& path) {
    // Binary mode keeps the bytes unchanged; a file that cannot be opened gives an empty string,
    // like an empty file.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace game
