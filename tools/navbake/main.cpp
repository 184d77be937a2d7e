// navbake LEVEL.json OUT.navmesh: loads the level bare, bakes its static solid colliders into one tile
// and writes the navmesh file. The same level always gives the same bytes.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/HostTypes.h"
#include "engine/TypeRegistry.h"
#include "engine/navigation/NavMeshBake.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: navbake LEVEL.json OUT.navmesh\n");
        return 2;
    }
    try {
        engine::Debug::setConsoleEnabled(false);
        engine::registerHostTypes(engine::TypeRegistry::global());
        engine::Engine world;
        const auto bytes = engine::NavMeshBake::bakeLevel(argv[1]);
        // Written beside the target and renamed, so a failed run leaves no half file.
        const std::string temporary = std::string(argv[2]) + ".tmp";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
            if (!out) throw std::runtime_error("cannot write " + temporary);
        }
        std::filesystem::rename(temporary, argv[2]);
        std::printf("%s: %zu bytes\n", argv[2], bytes.size());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "navbake: %s\n", e.what());
        return 1;
    }
}
