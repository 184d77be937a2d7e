#pragma once
#include <cstdint>
#include <string>
#include <utility>

namespace game {

// What a skill list item shows: the buff, the page ("LvUp", "StarUp" or "Destory") and the level.
struct AcSkillItemData {
    AcSkillItemData(std::string skill, std::string tabString, std::int32_t lv)
        : skill(std::move(skill)), tabString(std::move(tabString)), lv(lv) {}

    std::string skill;
    std::string tabString;
    std::int32_t lv;
};

}  // namespace game
