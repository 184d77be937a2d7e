#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "resources/BaseLoader.h"

namespace game {

// Names a bundle's file in a folder and counts how often each was asked for.
class FolderLoader : public BaseLoader {
public:
    std::filesystem::path folder;
    std::map<std::string, int> asked;
    std::string loaderGetBundleURL(const std::string& name) override {
        ++asked[name];
        return (folder / (name + ".pkg")).string();
    }
};

}  // namespace game
