#pragma once
#include <string>
#include <string_view>

namespace engine {

// Where a named asset (mesh, material, navmesh) lives inside a folder. Names are relative paths without
// "..", and the resolved file must stay inside the folder; anything else throws EngineError.
class AssetPath {
public:
    static std::string resolve(const std::string& folder, std::string_view name, std::string_view extension);
    static std::string readFile(const std::string& path);
};

}  // namespace engine
