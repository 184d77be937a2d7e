#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace game::vip {

// The VIP experience each level needs ("vip.lv.recharge"); its length is the highest level.
std::vector<std::int64_t> levelTargets();
// The privilege lines of a level: the localised label and the value, for each privilege above 0.
std::vector<std::pair<std::string, std::int64_t>> privilegeLines(std::int32_t level);
// The value text of a privilege line by its label.
std::string privilegeValue(const std::string& label, std::int64_t value);

}  // namespace game::vip
