#pragma once
#include <optional>
#include <string>

namespace game {

// The store's expansion-file service that the start-up object waits for.
class ExpansionFiles {
public:
    static constexpr const char* kServiceName = "expansion files";
    virtual ~ExpansionFiles() = default;

    // The folder of the expansion file; empty when there is none.
    virtual std::string expansionFolder() = 0;
    // The main expansion file in the folder; nullopt when it is missing.
    virtual std::optional<std::string> mainFile(const std::string& folder) = 0;
    // Starts the store's download of the expansion file.
    virtual void startDownload() = 0;
};

// The desktop stands the shipped asset folder in for the expansion file: its folder is the asset
// folder, and it exists when that folder does. The desktop has no store to download from.
class DesktopExpansionFiles final : public ExpansionFiles {
public:
    std::string expansionFolder() override;
    std::optional<std::string> mainFile(const std::string& folder) override;
    void startDownload() override {}
};

}  // namespace game
