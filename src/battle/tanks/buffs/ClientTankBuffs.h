#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/room_team/BuffData.h"

namespace game {

class TankAvatar;
struct BuffInfo;

// Puts the visible effect of a buff on a tank model and takes it off again, by the buff table's
// effect kind: particles at the buff's attach points, stealth, and the own tank's speed line. What
// a buff does to the fight is the room server's business; this only shows it.
class ClientTankBuffs {
public:
    static constexpr const char* EFT_STEALTH = "STEALTH";
    static constexpr const char* EFT_DEFAULT = "DEFAULT";

    using AttachHandler = void (*)(TankAvatar* tank, const BuffInfo& row, const std::string& buffId,
                                   const std::string& attachPoint);
    using DetachHandler = void (*)(TankAvatar* tank, const BuffInfo& row, const std::string& buffId);

    // The handlers by effect kind; a kind missing here uses the "DEFAULT" ones.
    static const std::map<std::string, AttachHandler>& supportBuffs_Attach();
    static const std::map<std::string, DetachHandler>& supportBuffs_Detach();

    // A buff added to (isAttach) or removed from the tank; `extraid`, when its row names an attach
    // point, gives the effect and the attach point instead of `buffId`.
    static void SetBuffParticleToTankEntry(TankAvatar* tank, const std::string& buffId,
                                           const std::string& extraid, bool isAttach);
    // Whether the effect may show: a hidden enemy of the player shows nothing but its stealth.
    static bool SetParticleBefore(TankAvatar* tank, const BuffInfo& row, const std::string& buffId,
                                  const std::string& attachPoint);
    // The own tank's speed line for a positive "speed" buff.
    static void SetParticleAfter(TankAvatar* tank, const BuffInfo& row, const std::string& buffId,
                                 bool isAttach);

    static void Buff_Attach_STEALTH(TankAvatar* tank, const BuffInfo& row, const std::string& buffId,
                                    const std::string& attachPoint);
    static void Buff_Detach_STEALTH(TankAvatar* tank, const BuffInfo& row, const std::string& buffId);
    // Effects at the attach kind's points; a timed buff records their ids in the tank's
    // `buffParticles`, an untimed one (0 or 1 ms) lets them end by themselves after 5 s.
    static void Buff_Attach_DEFAULT(TankAvatar* tank, const BuffInfo& row, const std::string& buffId,
                                    const std::string& attachPoint);
    static void Buff_Detach_DEFAULT(TankAvatar* tank, const BuffInfo& row, const std::string& buffId);

    // The rows of the passive (untimed) buffs of one source whose `effect_property` is the given one.
    static std::vector<std::shared_ptr<BuffInfo>> getPassivityBuffs(
        const std::string& sourceType, const std::string& sourceId, const std::string& effect_property,
        const std::map<std::string, BuffData>& buffs);
};

}  // namespace game
