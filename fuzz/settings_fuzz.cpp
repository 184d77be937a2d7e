// Any bytes are the client's settings file: its text settings are taken and everything else is
// ignored with a warning, never a crash or undefined behaviour.
#include "FuzzFiles.h"
#include "FuzzTarget.h"
#include "core/Config.h"

FUZZ_TARGET(settings) {
    game::Config::loadSettings(fuzzfiles::write("settings.json", data, size).string());
    (void)game::Config::DATA_KEY();
    (void)game::Config::setting("analytics");
    game::Config::reset();
    return 0;
}
