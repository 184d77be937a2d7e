// prefs-kill: the client's audio manager on the game library. "set VALUE" changes the background
// volume as the settings screen does and pauses the application as a phone does before it may kill it,
// prints "volume set", then waits to be killed; "run VALUE" changes it and keeps running frames, printing
// "volume set" and, once the engine has written it, "volume on disk"; "get" prints the stored volume.
// The preferences live in the data folder of XDG_DATA_HOME.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "base/Services.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "resources/AudioManager.h"
#include "startup/CompositionRoot.h"

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (!(mode == "get" && argc == 2) && !((mode == "set" || mode == "run") && argc == 3)) {
        std::fputs("usage: prefs-kill get | set VALUE | run VALUE\n", stderr);
        return 2;
    }
    engine::Debug::setConsoleEnabled(false);
    engine::Clock::main().useRealTime();
    engine::Engine world;
    game::composeServices(world.facility<game::Services>());
    if (mode == "get") {
        std::printf("volume %g\n",
                    game::AudioManager::admGetVolumeSetting(game::AudioManager::AUDIO_VOLUME_BG_KEY));
        return 0;
    }
    auto* audio = world.createObject("AudioManager")->AddComponent<game::AudioManager>();
    world.step();
    audio->admSetVolumeSetting(game::AudioManager::AUDIO_VOLUME_BG_KEY, std::stof(argv[2]));
    if (mode == "set") {
        world.setPaused(true);
        world.step();
        std::puts("volume set");
        std::fflush(stdout);
        for (;;) ::pause();
    }
    std::puts("volume set");
    std::fflush(stdout);
    for (bool told = false;; ::usleep(16'000)) {
        world.step();
        if (!told && !engine::PlayerPrefs::HasUnsavedChanges()) {
            told = true;
            std::puts("volume on disk");
            std::fflush(stdout);
        }
    }
}
