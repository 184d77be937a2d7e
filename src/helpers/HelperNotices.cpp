#include "helpers/HelperNotices.h"

#include <algorithm>

#include "base/Services.h"
#include "core/ChannelHelper.h"
#include "core/HelperConversions.h"
#include "data/ActivityService.h"
#include "data/DataAccessor.h"
#include "data/DataActive.h"
#include "data/DataAd.h"
#include "data/DataQuest.h"
#include "data/DataRoom.h"
#include "data/RoomInfo.h"
#include "engine/PlayerPrefs.h"
#include "net/Player.h"
#include "platform/SocialService.h"
#include "protocol/room/RoomTexts.h"
#include "protocol/room/room_type_list.h"
#include "services/room_team/RoomCaster.h"

namespace game {
namespace {

using RoomTypes = std::vector<std::shared_ptr<protocol::RoomType>>;

std::vector<std::string> storedIds() {
    const std::string text = engine::PlayerPrefs::GetString(HelperNotices::kReadGMNoticeKey);
    std::vector<std::string> ids;
    for (const auto part : protocol::RoomTexts::split(text))
        if (!part.empty()) ids.emplace_back(part);
    return ids;
}

void store(const std::vector<std::string>& ids) {
    std::string text;
    for (const auto& id : ids) text += (text.empty() ? "" : "_") + id;
    engine::PlayerPrefs::SetString(HelperNotices::kReadGMNoticeKey, std::move(text));
}

std::int64_t nowMs() {
    const Player* player = Player::current();
    return player ? player->plyGetCurSeverTime() : 0;
}

RoomTypes roomTypes() {
    return RoomCaster::instance ? RoomCaster::instance->roomTypes() : RoomTypes{};
}

// The advertised PVE matches among the room service's timed room types.
RoomTypes advertisedMatches() {
    const auto& data = DataAccessor::instance();
    RoomTypes kept;
    for (const auto& type : roomTypes()) {
        if (!type) continue;
        const std::string id = type->id().value_or("");
        const auto room = data.roomGetData()->GetRoomInfo(id);
        if (!room || room->RoomType.find("PVE") == std::string::npos) continue;
        const std::string matchId = id == "pk1" || id == "pk2" || id == "pk3" ? "pkmatchbattle" : id;
        if (!data.adGetData()->adGetAdInfoBymatchId(matchId)) continue;
        kept.push_back(type);
    }
    return kept;
}

}  // namespace

void HelperNotices::hlpInitReadGMNotce(const std::vector<std::string>& allgmnoticeid) {
    std::vector<std::string> kept;
    for (const auto& id : storedIds())
        if (std::find(allgmnoticeid.begin(), allgmnoticeid.end(), id) != allgmnoticeid.end())
            kept.push_back(id);
    store(kept);
}

std::vector<std::string> HelperNotices::hlpGetReadGMNotce() {
    return storedIds();
}

bool HelperNotices::hlpIsGMNoticeRead(std::string_view GMNoticeId) {
    if (GMNoticeId.empty()) return false;
    const auto ids = storedIds();
    return std::find(ids.begin(), ids.end(), GMNoticeId) != ids.end();
}

void HelperNotices::hlpAddReadGMNotice(const std::string& GMNoticeId) {
    if (GMNoticeId.empty() || hlpIsGMNoticeRead(GMNoticeId)) return;
    const std::string text = engine::PlayerPrefs::GetString(kReadGMNoticeKey);
    engine::PlayerPrefs::SetString(kReadGMNoticeKey, text.empty() ? GMNoticeId : text + "_" + GMNoticeId);
}

bool HelperNotices::hlpIsAllReadGMNotice() {
    for (const std::int32_t id : Services::current().get<SocialService>().systemNoticeIds())
        if (!hlpIsGMNoticeRead(std::to_string(id))) return false;
    return true;
}

std::string HelperNotices::hlpGetCurPtfrom() {
    const auto& channel = ChannelHelper::instance();
    return channel.ptName() + "_" + channel.chKey();
}

std::vector<std::string> HelperNotices::hlpGetHidQuest() {
    return DataAccessor::instance().questGetData()->hiddenQuests();
}

bool HelperNotices::hlpIsMatchActiveOverTime(std::string_view roomno) {
    const std::int64_t now = nowMs();
    for (const auto& type : roomTypes())
        if (type && type->id() == roomno && (type->start() > now || type->end() < now)) return true;
    return false;
}

bool HelperNotices::GetMatchIsOpen() {
    const std::int64_t now = nowMs();
    const auto kept = advertisedMatches();
    return std::any_of(kept.begin(), kept.end(), [now](const auto& t) { return t->start() <= now; });
}

std::shared_ptr<protocol::RoomType> HelperNotices::GetWillOpenMatch() {
    const std::int64_t now = nowMs();
    std::shared_ptr<protocol::RoomType> next;
    for (const auto& type : advertisedMatches())
        if (type->start() > now && (!next || type->start() < next->start())) next = type;
    return next;
}

bool HelperNotices::hlpGetIsADActiveOver(std::string_view activeno) {
    const auto row = DataAccessor::instance().activeGetData()->actGetActiveInfo(activeno);
    if (!row) return true;
    if (row->isonlyclientad >= 1) return false;
    for (const auto& [id, end] : Services::current().get<ActivityService>().adEndTimes())
        if (id == activeno) return end > 0 && end < nowMs();
    return false;
}

HelperNotices::clickinfo HelperNotices::GetAdClickInfo(std::string_view adid) {
    const auto row = DataAccessor::instance().adGetData()->adGetAdInfo(adid);
    if (!row) return {};
    clickinfo info;
    info.clicktype = row->clicktype;
    info.clickextr = row->clicktype == "openwindow" && row->extr ? HelperConversions::hlpTextForm(*row->extr)
                                                                 : std::string();
    return info;
}

}  // namespace game
