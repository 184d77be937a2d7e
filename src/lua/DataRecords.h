#pragma once
#include "lua/LuaRecords.h"

namespace game {

struct IapInfo;
struct TutorialInfo;

// The game-data rows scripts see as records (LuaBindingsData.cpp), field by field.
namespace luarecord {
Fields iapFields(const IapInfo& row);
Fields tutorialFields(const TutorialInfo& row);
}  // namespace luarecord

}  // namespace game
