/*
 * Sums tank properties over a worn set and compares them with one viewed piece. A term comes from
 * a table row and a level, and a piece's sum is its part terms plus its own term. The result line
 * joins the viewed piece's counts with the worn slots it does not replace, then applies the
 * fire-rate, speed and coating factors and rounds. Sums over worn slots need complete() to have
 * passed first, because slotTerms dereferences the entry and its row unchecked.
 */
#include "screens/garage/TankPropertyMaths.h"

#include <fmt/format.h>
#include <boost/json.hpp>

#include "core/HelperConversions.h"
#include "data/DataAccessor.h"
#include "data/DataEquip.h"
#include "data/DataEquipPart.h"
#include "data/EquipInfo.h"
#include "helpers/HelperItems.h"
#include "helpers/HelperTank.h"
#include "protocol/account_items/equip.h"

namespace game {
namespace {

constexpr const char* kChassis = "itm_type_pd_chassis";
constexpr const char* kTurret = "itm_type_pd_turret";
constexpr const char* kCoating = "itm_type_coating";
constexpr const char* kApplique = "itm_type_applique";

std::shared_ptr<const EquipInfo> equipRow(const std::string& equipno) {
    auto table = DataAccessor::instance().eqpGetData();
    return table ? table->eqpGetEquip(equipno) : nullptr;
}

std::shared_ptr<const EquipPartInfo> partRow(const std::string& partno) {
    auto table = DataAccessor::instance().eqpPartGetData();
    return table && !partno.empty() ? table->eqpGetEquipPart(partno) : nullptr;
}

float firstEntry(const JsonValuePtr& list) {
    if (!list || !list->is_array() || list->as_array().empty()) return 0;
    return HelperConversions::hlpObjectToFloat(list->as_array().front());
}

// Decides by the first part alone: a record whose first part is null or has an empty id counts as
// having no parts, whatever follows it.
bool recordHasParts(const protocol::Equip& equip) {
    return !equip.part().empty() && equip.part().front() && !equip.part().front()->id().value_or("").empty();
}

std::vector<std::string> rowParts(const EquipInfo& row) {
    std::vector<std::string> parts;
    if (!row.parts || !row.parts->is_array()) return parts;
    for (const auto& part : row.parts->as_array()) parts.push_back(HelperConversions::hlpTextForm(part));
    return parts;
}

bool isPaint(const std::string& type) {
    return type == kCoating || type == kApplique;
}

}  // namespace

TankPropertyMaths::TankPropertyMaths(Records<protocol::Equip> worn) : worn_(std::move(worn)) {}

// Goes through text so that later arithmetic uses the one-decimal number: 7.46 becomes "7.5" and
// is read back as 7.5.
float TankPropertyMaths::dec1(float value) {
    return HelperConversions::hlpObjectToFloat(fmt::format("{:.1f}", value));
}

float TankPropertyMaths::firstOf(const EquipInfo& row, bool clip) {
    return firstEntry(clip ? row.clipCount : row.oncebullet);
}

float TankPropertyMaths::bulletsPerShot(const EquipInfo& row) {
    return firstOf(row, false);
}

std::vector<std::string> TankPropertyMaths::partsOf(const EquipInfo& row) {
    return rowParts(row);
}

int TankPropertyMaths::maxStar(const EquipInfo& row) {
    return HelperConversions::hlpObjectToInt(row.maxstar);
}

int TankPropertyMaths::partCap(const EquipPartInfo& part, int star) {
    // Star 0 must return here: star - 1 would become a huge unsigned index and the clamp below
    // would pick the last cap. With caps 10, 20, 30, star 2 reads 20 and star 5 reads 30.
    if (!part.maxlv || part.maxlv->empty() || star < 1) return 0;
    const auto& caps = *part.maxlv;
    return HelperConversions::hlpObjectToInt(caps[std::min<std::size_t>(star - 1, caps.size() - 1)]);
}

float TankPropertyMaths::equipTerm(const std::string& key, const EquipInfo& row, int level) {
    return HelperTank::hlpGetTankProperty(key, row, level);
}

float TankPropertyMaths::partTerm(const std::string& key, const std::string& partno, int level) {
    const auto part = partRow(partno);
    return part ? HelperTank::hlpGetTankProperty(key, *part, level) : 0.0f;
}

// Null for a slot past the set, an empty entry or an equipno without a row. A negative slot is not
// checked, so callers pass 0 to 2.
std::shared_ptr<const EquipInfo> TankPropertyMaths::row(int slot) const {
    if (slot >= static_cast<int>(worn_.size()) || !worn_[slot]) return nullptr;
    return equipRow(worn_[slot]->equipno().value_or(""));
}

bool TankPropertyMaths::complete() const {
    if (worn_.size() != 3) return false;
    for (int slot = 0; slot < 3; ++slot)
        if (!row(slot)) return false;
    return true;
}

float TankPropertyMaths::slotTerms(const std::string& key, int slot, Level level) const {
    return pieceTerms(key, *worn_[slot], *row(slot), level);
}

float TankPropertyMaths::pieceTerms(const std::string& key, const protocol::Equip& equip,
                                    const EquipInfo& equipInfo, Level level) {
    float sum = 0;
    for (const auto& part : equip.part()) {
        if (!part) continue;
        const std::string partno = part->id().value_or("");
        int lv = part->lv();
        if (level == Level::base) lv = 1;
        if (level == Level::max) {
            const auto partInfo = partRow(partno);
            // The cap follows the record's present star even at Level::max, while the piece's own
            // term below uses maxStar. At star 2 of 5 with caps 10, 20, 30, parts count at level
            // 20 and the piece at 5.
            lv = partInfo ? partCap(*partInfo, equip.star()) : 0;
        }
        sum += partTerm(key, partno, lv);
    }
    const int star = level == Level::base ? 1 : level == Level::max ? maxStar(equipInfo) : equip.star();
    return sum + equipTerm(key, equipInfo, star);
}

// Leaves out the coating in slot 2, which line() applies as a factor instead of adding it.
float TankPropertyMaths::getUseEquipProperty(const std::string& propertyKey) const {
    if (!complete()) return 0;
    return slotTerms(propertyKey, 0, Level::current) + slotTerms(propertyKey, 1, Level::current);
}

float TankPropertyMaths::getPropertyButEquipType(const std::string& propertyKey, const std::string& equipType,
                                                 Level level, bool appliqueCountsTank) const {
    if (equipType.empty() || !complete()) return 0;
    // A viewed chassis takes the place of slot 0, so the turret in slot 1 is what remains; the
    // turret case below mirrors this.
    if (equipType == kChassis) return slotTerms(propertyKey, 1, level);
    if (equipType == kTurret) return slotTerms(propertyKey, 0, level);
    if (equipType == kCoating || (equipType == kApplique && appliqueCountsTank))
        return slotTerms(propertyKey, 0, level) + slotTerms(propertyKey, 1, level);
    return 0;
}

TankPropertyMaths::Counts TankPropertyMaths::pieceCounts(const std::string& key, const EquipInfo& row,
                                                         const std::shared_ptr<protocol::Equip>& owned) {
    Counts counts;
    const bool paint = isPaint(HelperItems::hlpGetItemType(row.id));
    // Three cases: an owned record with parts uses its own levels and star, a piece not owned uses
    // the row's part list as if at star 1, and an owned record without parts goes straight to the
    // piece's own term below.
    if (owned && recordHasParts(*owned)) {
        for (const auto& part : owned->part()) {
            if (!part) continue;
            const std::string partno = part->id().value_or("");
            const auto partInfo = partRow(partno);
            counts.base += partTerm(key, partno, 1);
            counts.current += partTerm(key, partno, part->lv());
            counts.max += partTerm(key, partno, partInfo ? partCap(*partInfo, owned->star()) : 0);
        }
    } else if (!owned) {
        const auto parts = rowParts(row);
        if (!parts.empty() && !parts.front().empty()) {
            for (const auto& partno : parts) {
                const auto partInfo = partRow(partno);
                const float atOne = partTerm(key, partno, 1);
                counts.base += atOne;
                counts.current += atOne;
                counts.max += partTerm(key, partno, partInfo ? partCap(*partInfo, 1) : 0);
            }
            if (!paint) {
                // A piece not owned with parts is counted at level 1 even at its top.
                const float atOne = equipTerm(key, row, 1);
                return {counts.base + atOne, counts.current + atOne, counts.max + atOne};
            }
            return counts;
        }
    }
    // A coating or applique adds no term of its own here; line() reads a viewed coating's term
    // separately and uses it as a factor.
    if (paint) return counts;
    counts.base += equipTerm(key, row, 1);
    counts.current += equipTerm(key, row, owned ? owned->star() : 1);
    counts.max += equipTerm(key, row, maxStar(row));
    return counts;
}

GaragePropertyLineData TankPropertyMaths::line(const std::string& key, const std::string& equipno,
                                               const std::shared_ptr<protocol::Equip>& owned) const {
    GaragePropertyLineData data;
    data.propertyKey = key;
    const auto viewed = equipRow(equipno);
    // Without a viewed row or a complete worn set the result carries just the key, and the row(1)
    // and row(2) dereferences below are not reached.
    if (!viewed || !complete()) return data;
    const std::string type = HelperItems::hlpGetItemType(equipno);
    float cur = getUseEquipProperty(key);
    const Counts own = pieceCounts(key, *viewed, owned);
    float now = own.current + getPropertyButEquipType(key, type, Level::current, true);
    float top = own.max + getPropertyButEquipType(key, type, Level::max, true);
    float max = HelperTank::hlpGetTankPropertyMax(key);
    if (key == "ui_property_firerate") {
        const float wornBullets = bulletsPerShot(*row(1));
        float b = bulletsPerShot(*viewed);
        // A viewed row without a bullet count borrows the worn turret's, so that now and top are
        // scaled like cur.
        if (b <= 0) b = wornBullets;
        // Rounds before multiplying: 7.46 with 3 bullets gives 7.5 * 3 = 22.5, where rounding
        // afterwards would give 22.4.
        cur = cur > 0 ? dec1(cur) * wornBullets : 0;
        now = now > 0 ? dec1(now) * b : 0;
        top = top > 0 ? dec1(top) * b : 0;
        // b is still not positive when neither row has a count; the maximum is then rounded but
        // not multiplied, so it does not drop to 0.
        max = b > 0 ? dec1(max) * b : dec1(max);
    }
    if (key == "ui_property_maxspeed") {
        cur *= 36, now *= 36, top *= 36, max *= 36;
    }
    // Coating terms are parts per thousand. When a coating is viewed, cur keeps the worn coating's
    // factor while now and top take the viewed one's: with sums of 200, a worn 50 gives 210 and a
    // viewed 80 gives 216. For a chassis or turret the worn coating scales all three alike; for an
    // applique none is scaled.
    const float c = equipTerm(key, *row(2), 1);
    if (type == kCoating) {
        if (c > 0) cur *= 1 + c / 1000;
        if (const float p = equipTerm(key, *viewed, 1); p > 0) now *= 1 + p / 1000, top *= 1 + p / 1000;
    } else if (type != kApplique && c > 0) {
        cur *= 1 + c / 1000, now *= 1 + c / 1000, top *= 1 + c / 1000;
    }
    data.originalVal = dec1(cur);
    data.newVal = dec1(now);
    // Rounds the difference of the unrounded values, so it can differ from newVal minus
    // originalVal: 10.04 and 10.16 show as 10.0 and 10.2, but the change is 0.1.
    data.changeVal = dec1(now - cur);
    data.LvMaxUpVal = dec1(top);
    data.maxVal = max;
    return data;
}

}  // namespace game
