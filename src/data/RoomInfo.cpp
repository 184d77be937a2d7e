#include "data/RoomInfo.h"

#include "core/HelperConversions.h"
#include "data/JsonRow.h"

namespace game {

// Read in the order in which the first bad value stops the row.
RoomInfo::RoomInfo(const JsonRow& row) {
    RoomId = row.text("id");
    RoomName = row.text("name");
    reborntime = HelperConversions::hlpObjectToInt(row.text("reborntime"));
    RoomDesp = row.text("desp");
    RoomType = row.text("type");
    battleRoomType = row.text("battletype");
    randomType = row.strictInt("random");
    RoomIdx = row.strictInt("idx");
    RoomIsLimitTime = row.strictInt("istimer");
    RoomShowTime = row.rawText("showtime");
    RoomShowDiration = row.lenientLong("showduration");
    RoomOpenDiration = row.lenientLong("openduration");
    RoomCostType = row.text("costtype");
    RoomCost = row.strictInt("cost");
    RoomTime = row.strictInt("time");
    RoomScenes = row.text("scenes");
    isLocalRoom = row.lenientInt("isLocalRoom") == 1;
    overCondition = row.keep("overCondition");
    modIcon = row.text("modicon");
    limittype = row.text("limittype");
    invite = row.strictInt("invite");
    isnew = row.strictInt("isnew");
    rulecontent = row.text("rulecontent");
    ruletitle = row.text("ruletitle");
    LimitLv = row.strictInt("lv");
}

}  // namespace game
