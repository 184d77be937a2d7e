#include "data/RawDataTable.h"

#include <boost/json.hpp>

namespace game {

void RawDataTable::jsdInit(std::string_view key, const boost::json::object& jsd) {
    for (const auto& member : jsd)
        rows_.put(std::string(member.key()),
                  std::make_shared<const std::string>(boost::json::serialize(member.value())));
}

}  // namespace game
