/*
 * Reads shell rows into BulletInfo records and looks up their icons.
 */
#include "data/DataBullet.h"

#include <boost/json.hpp>

#include "data/JsonRow.h"

namespace game {

// The id keeps its raw text, while name, desp and icon go through text(). The numbers are all read
// leniently, unlike the strict reading that the advert rows use for theirs.
BulletInfo::BulletInfo(const JsonRow& row)
    : id(row.rawText("id")),
      name(row.text("name")),
      desp(row.text("desp")),
      icon(row.text("icon")),
      pierce(row.lenientInt("pierce")),
      pierce_min(row.lenientInt("pierce_min")),
      pierce_max(row.lenientInt("pierce_max")),
      apattck(row.lenientInt("apattck")),
      heatattack(row.lenientInt("heatattack")),
      heattack(row.lenientInt("heattack")),
      ap_pierce_threshold(row.lenientInt("ap_pierce_threshold")),
      heat_pierce_threshold(row.lenientInt("heat_pierce_threshold")),
      he_pierce_threshold(row.lenientInt("he_pierce_threshold")),
      pierce_c(row.lenientInt("pierce_c")),
      unpierce_c(row.lenientInt("unpierce_c")),
      attack_max(row.lenientInt("attack_max")),
      attack_min(row.lenientInt("attack_min")) {}

void DataBullet::jsdInit(std::string_view, const boost::json::object& jsd) {
    fillRows<BulletInfo>(dataBullet, "bullet", jsd);
}

// Returns an optional, so an unknown number can be told from a shell whose icon text is empty.
std::optional<std::string> DataBullet::accessoryIconGet(std::string_view bulletno) const {
    return dataBullet.findField(bulletno, &BulletInfo::icon);
}

}  // namespace game
