/*
 * Carries one buff as a plain value to the listeners; its single constructor takes all eight
 * fields, so no default-built, half-filled buff can exist.
 */
#pragma once
#include <cstdint>
#include <string>

namespace game {

// A buff put on a tank, the payload of EVT_ROOM_BUFF_ADD.
struct BuffData {
    // The strings come in by value and are moved into place, so handing over temporaries copies no
    // text.
    BuffData(std::int64_t tankid, std::string buffid, std::int64_t endtime, std::int64_t cdtime,
             std::string itemno, std::string extraid, std::string sourceType, std::string sourceNo)
        : tankid(tankid),
          buffid(std::move(buffid)),
          endtime(endtime),
          cdtime(cdtime),
          itemno(std::move(itemno)),
          extraid(std::move(extraid)),
          sourceType(std::move(sourceType)),
          sourceNo(std::move(sourceNo)) {}
    std::int64_t tankid = 0;
    std::string buffid;
    std::int64_t endtime = 0, cdtime = 0;
    std::string itemno, extraid, sourceType, sourceNo;
};

}  // namespace game
