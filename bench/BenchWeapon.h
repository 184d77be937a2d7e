#pragma once
#include <cstdint>

#include "battle/tanks/weapons/FireControlEx.h"

namespace bench {

// The numbers of a sample turret's weapon (2001: one shell a shot, a magazine of five, 3 s reloads).
inline game::FireControlEx::FireBaseData sampleWeapon(std::int64_t owner, float range) {
    game::FireControlEx::FireBaseData data;
    data.onceBullet = 1;
    data.leftBulletCount = 30;
    data.clipCount = 5;
    data.reloadTime = 3;
    data.bulletIntervalTime = 1.5f;
    data.bulletMaxDistance = range;
    data.attackangle = 30;
    data.ownerEntityId = owner;
    data.equipno = "2001";
    return data;
}

}  // namespace bench
