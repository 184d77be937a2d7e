// Any text is game data: it loads into the tables or is refused with the load error, whatever a row
// holds, never another error, a crash or undefined behaviour.
#include <string_view>

#include "FuzzTarget.h"
#include "base/Errors.h"
#include "data/DataAccessor.h"

FUZZ_TARGET(game_data) {
    game::DataAccessor tables;
    try {
        tables.loadDataText(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const game::DataLoadError&) {
    }
    return 0;
}
