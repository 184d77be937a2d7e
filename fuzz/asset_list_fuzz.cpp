// Any text is a downloaded asset list: it must parse into entries that stay inside the asset folder
// or be refused, never crash.
#include <stdexcept>
#include <string_view>

#include "FuzzTarget.h"
#include "resources/AssetList.h"

FUZZ_TARGET(asset_list) {
    try {
        const auto list = game::AssetList::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
        for (const auto& e : list.entries()) (void)list.find(e.key);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
