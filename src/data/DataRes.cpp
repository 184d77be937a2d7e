/*
 * Keeps one trimmed text per resource key and turns a key into a path for the caller. A lookup
 * takes the stored text or, failing that, the key itself, and puts either one through the same
 * name check before handing it out.
 */
#include "data/DataRes.h"

#include <boost/json.hpp>

#include "core/HelperConversions.h"
#include "engine/Debug.h"

namespace game {

void DataRes::jsdInit(std::string_view, const boost::json::object& jsd) {
    for (const auto& member : jsd) {
        const std::string text = HelperConversions::hlpTextForm(member.value());
        dataRes_.put(std::string(member.key()),
                     std::make_shared<std::string>(HelperConversions::hlpTrim(text)));
    }
}

bool DataRes::isAssetName(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    // The length 3 is spelled out because the set ends in a NUL character; built from the bare
    // literal, the view would stop before it.
    if (path.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) return false;
    std::size_t start = 0;
    while (true) {
        const auto slash = path.find('/', start);
        const auto part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // Only a whole part equal to ".." is refused: "a/../b" fails at its second part, while
        // "a..b" passes.
        if (part == "..") return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

std::optional<std::string> DataRes::bufGetPath(std::string_view resKey) const {
    auto stored = dataRes_.find(resKey);
    std::string path = stored ? *stored : std::string(resKey);
    if (isAssetName(path)) return path;
    engine::Debug::LogError("resource '" + std::string(resKey) +
                            "' does not name an asset inside the asset folder");
    return std::nullopt;
}

}  // namespace game
