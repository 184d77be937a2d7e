#pragma once
#include <string>

namespace game {

// Whether an item number names an equipment kind (a chassis or turret used as a weapon); false for
// a text that is no item number.
bool isEquipKind(const std::string& itemNo);

}  // namespace game
