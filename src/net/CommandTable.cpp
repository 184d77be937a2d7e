/*
 * Answers three questions about a protocol command: which server kind it belongs to, which class
 * and method handle it, and which peer may send it. All data sits in constant tables, so the
 * functions keep no state and can be called in any order. The login and room sets serve twice, as
 * the answer of isLoginCmd and isRoomCmd and as the first tests of acceptsFrom. The handler table
 * is separate from the sender rules: listing a command there does not decide who may send it, and
 * a command without a handler still gets an answer from acceptsFrom.
 */
#include "net/CommandTable.h"

#include <algorithm>
#include <array>
#include <string>

#include "protocol/codec/ProtocolEnum.h"
#include "protocol/codec/commands.h"

namespace game {

namespace {

using C = protocol::Commands;

// Membership also makes the login server the sole accepted sender. MSG_ENTER_GAME and
// MSG_USER_POSITION_OPEN are handled by LoginCaster too but are not listed, so acceptsFrom refuses
// them from the login server.
constexpr std::array kLoginCmds{C::MSG_LOGIN};
// Adding a command here has two effects: isRoomCmd returns true for it, and acceptsFrom takes it
// from the room server alone. An answer that the logic server also sends must therefore stay out.
// Some entries, such as MSG_ROOM_FIRE and MSG_ROOM_HIT, have a handler below as well, because the
// same id is used in both directions; others, such as MSG_ROOM_SURE and MSG_ROOM_REBORN, have
// none. The array takes its size from the list, so no count needs updating.
constexpr std::array kRoomCmds{
    C::MSG_ROOM_OUT,
    C::MSG_ROOM_SURE,
    C::MSG_ROOM_EXIST,
    C::MSG_ROOM_INFO,
    C::MSG_ROOM_USER_INFO,
    C::MSG_ROOM_REAL_START_BROADCAST,
    C::MSG_ROOM_IN_FINISH,
    C::MSG_ROOM_SYNC_TIME,
    C::MSG_ROOM_MOVE,
    C::MSG_ROOM_FIRE,
    C::MSG_ROOM_HIT,
    C::MSG_ROOM_TRIGGER,
    C::MSG_ROOM_USE_ITEM,
    C::MSG_ROOM_REBORN,
    C::MSG_ROOM_FIRE_PREPARE,
    C::MSG_ROOM_BUILDING_FIRE,
    C::MSG_ROOM_BUILDING_HIT,
    C::MSG_ROOM_BUILDING_MOVE,
    C::MSG_ROOM_USE_WEAPON,
    C::MSG_ROOM_GET_FLAG,
    C::MSG_ROOM_SAVE_FLAG,
    C::MSG_ROOM_WIN_FLAG,
    C::MSG_ROOM_TEAM_CAPTURE_BROADCAST,
};

// N is deduced from the array, which lets one helper serve sets of different lengths. The search
// is linear and needs no sorted order, so entries can be added anywhere, and a duplicate entry
// would change nothing.
template <std::size_t N>
bool contains(const std::array<C, N>& set, C cmd) {
    return std::find(set.begin(), set.end(), cmd) != set.end();
}

// Handled broadcasts and answers only the room server sends, besides the room send set.
constexpr std::array kRoomOnlyReplies{
    C::MSG_ROOM_IN_BROADCAST,   C::MSG_ROOM_OUT_BROADCAST,       C::MSG_ROOM_RESTART,
    C::MSG_ROOM_SET_AI_CONTROL, C::MSG_ROOM_SHOW_BUFF_BROADCAST, C::MSG_ROOM_BOSS_UPDATE_BROADCAST,
};
// Handled ids only the logic server sends: the distribution, the logic-side room answers and the team,
// duel, online-state and random-user ids.
constexpr std::array kLogicOnlyReplies{
    C::MSG_ROOM_DISTRIBUTE_FROMROOM,
    C::MSG_NEW_FINISH,
    C::MSG_ROOM_USER_DATA_CHANGE,
    C::MSG_GET_BATTLEWIN_REWARD,
    C::MSG_ROOM_TYPE_LIST,
    C::MSG_BATTLE_WIN_REWARD,
    C::MSG_ONLINE_STATE,
    C::MSG_RANDOM_USER_LIST,
    C::MSG_ROOM_TEAM_ADD_BROADCAST,
    C::MSG_ROOM_TEAM_GETINFO,
    C::MSG_ROOM_TEAM_CREATE,
    C::MSG_ROOM_TEAM_INVITE,
    C::MSG_ROOM_TEAM_INVITE_NOTICE,
    C::MSG_ROOM_TEAM_OUT,
    C::MSG_ROOM_TEAM_MATE,
    C::MSG_ROOM_TEAM_PREPARE_BROADCAST,
    C::MSG_ROOM_TEAM_PREPARE,
    C::MSG_ROOM_TEAM_KICKOUT,
    C::MSG_ROOM_TEAM_BEKICKOUT_NOTICE,
    C::MSG_ROOM_TEAM_MATE_BROADCAST,
    C::MSG_ROOM_TEAM_ADD,
    C::MSG_ROOM_TEAM_EXIST,
    C::MSG_ROOM_TEAM_CREATER_CHANGE,
    C::MSG_ROOM_PKINVITE_ASK,
    C::MSG_ROOM_PKINVITE_ANSWER,
};

// The battle ids 2000 to 2012, 2015 to 2030 and 2100 to 2103 belong to the room server.
bool isRoomBattleId(C cmd) {
    // The test works on the number, so it also covers ids that appear in no list and ids that have
    // no enumerator.
    const int id = static_cast<int>(cmd);
    // Both ends of each range count. 2012 and 2015 are room ids, but 2013 and 2014 between them
    // are not, and neither is anything from 2031 to 2099. Joining the ranges would make
    // acceptsFrom refuse those ids from the logic server. A new command numbered inside a range,
    // say 2020, becomes a room command without any list being edited.
    return (id >= 2000 && id <= 2012) || (id >= 2015 && id <= 2030) || (id >= 2100 && id <= 2103);
}

// One row per handled command: the id, then the names of the class and the method that take it.
// The names are plain text, so the compiler does not notice when a method is renamed; the row has
// to be changed by hand. A method may appear in more than one row, as sevChatReceiveResponse does
// for the PTP and the team chat, so a method name does not identify a command. Related ids can
// also go to different classes: MSG_ROOM_MOVE goes to TankPlayerNet, while MSG_ROOM_MOVE_BROADCAST
// goes to RoomCaster.
constexpr CommandHandlerEntry kHandlers[] = {
    {C::MSG_LOGIN, "LoginCaster", "lghLoginRespond"},
    {C::MSG_USER_POSITION_OPEN, "LoginCaster", "sevUserPositionOpenResponse"},
    {C::MSG_ENTER_GAME, "LoginCaster", "lghEnterGameRespond"},
    {C::MSG_RECONNECT_USEDATA, "Player", "sevReconnectUserDataResponse"},
    {C::MSG_TERM_LV, "Player", "sevTermLvResponse"},
    {C::MSG_OPEN_CHEST, "GameLogicProtocolResponse", "sevOpenChestResponse"},
    {C::MSG_ITEM_USE_LOGIC, "GameLogicProtocolResponse", "sevLogicUseItemResponse"},
    {C::MSG_CHEST_NOTICE, "GameLogicProtocolResponse", "sevChestNotice"},
    {C::MSG_LOGIC_USER_REPORT, "GameLogicProtocolResponse", "logicUserReportNotice"},
    // Listed so that item level-up changes are applied rather than dropped unhandled.
    {C::MSG_ITEM_LVUP, "GameLogicProtocolResponse", "sevItemLvupResponse"},
    {C::MSG_NEW_FINISH, "RoomCaster", "sevNewFinishResponse"},
    {C::MSG_ROOM_USER_DATA_CHANGE, "RoomCaster", "sevRoomUserDataChangeResponse"},
    {C::MSG_GET_BATTLEWIN_REWARD, "RoomCaster", "sevGetBattleWinRewardResponse"},
    {C::MSG_ROOM_TYPE_LIST, "RoomCaster", "sevRoomTypeListResponse"},
    {C::MSG_ROOM_IN, "RoomCaster", "sevRoomInResponse"},
    {C::MSG_ROOM_IN_BROADCAST, "RoomCaster", "sevRoomInBroadcast"},
    {C::MSG_ROOM_OUT_BROADCAST, "RoomCaster", "sevRoomOutBroadcast"},
    {C::MSG_ROOM_OVER, "RoomCaster", "sevRoomOverBroadcast"},
    {C::MSG_ROOM_RESTART, "RoomCaster", "sevRoomRestartBroadcast"},
    {C::MSG_ROOM_SET_AI_CONTROL, "RoomCaster", "sevRoomSetAIControl"},
    {C::MSG_ROOM_DISTRIBUTE_FROMROOM, "RoomCaster", "sevDistributeRoomResponse"},
    {C::MSG_ROOM_SHOW_BUFF_BROADCAST, "RoomCaster", "sevRoomShowBuffBroadcast"},
    {C::MSG_ROOM_USER_INFO, "RoomCaster", "sevRoomUserInfoResponse"},
    {C::MSG_ROOM_REAL_START_BROADCAST, "RoomCaster", "sevRoomRealStartBroadcast"},
    {C::MSG_BATTLE_WIN_REWARD, "RoomCaster", "sevBattleWinRewardNotice"},
    {C::MSG_ROOM_SYNC_TIME, "RoomCaster", "sevRoomSyncTimeResponse"},
    {C::MSG_ROOM_RESYNC_TIME, "RoomCaster", "sevRoomReSyncTime"},
    {C::MSG_ROOM_BORN, "RoomCaster", "sevRoomBornBroadcast"},
    {C::MSG_ROOM_MOVE_BROADCAST, "RoomCaster", "sevRoomMoveBroadcast"},
    {C::MSG_ROOM_FIRE, "RoomCaster", "sevRoomFireBroadcast"},
    {C::MSG_ROOM_HIT, "RoomCaster", "sevRoomHitBroadcast"},
    {C::MSG_ROOM_KILLED, "RoomCaster", "sevRoomKilledBroadcast"},
    {C::MSG_ROOM_TRIGGER_NEW, "RoomCaster", "sevRoomTriggerNewBroadcast"},
    {C::MSG_ROOM_TRIGGER, "RoomCaster", "sevRoomTriggerResponse"},
    {C::MSG_ROOM_TRIGGER_OVER, "RoomCaster", "sevRoomTriggerOverBroadcast"},
    {C::MSG_ROOM_EQUIP, "RoomCaster", "sevRoomEquipBroadcast"},
    {C::MSG_ROOM_USE_ITEM, "RoomCaster", "sevRoomUseItemResponse"},
    {C::MSG_ROOM_GET_OVER_REWARD, "RoomCaster", "sevRoomOverRewardResponse"},
    {C::MSG_ROOM_GET_OVER_REWARD_BROADCAST, "RoomCaster", "sevRoomOverRewardBroadcast"},
    {C::MSG_ROOM_USER_CHANGE, "RoomCaster", "sevRoomUserChangeBroadcast"},
    {C::MSG_ROOM_ADD_BUFF, "RoomCaster", "sevRoomAddBuffBroadcast"},
    {C::MSG_ROOM_DEL_BUFF, "RoomCaster", "sevRoomDelBuffBroadcast"},
    {C::MSG_ROOM_BUFF_EFFECT_BROADCAST, "RoomCaster", "sevRoomBuffEffectBroadcast"},
    {C::MSG_ROOM_EXCEPTION, "RoomCaster", "sevRoomExceptionResponse"},
    {C::MSG_ROOM_USE_ITEM_BYCRYSTAL, "RoomCaster", "sevRoomUseItemByCrystalResponse"},
    {C::MSG_ROOM_ADDBUILDING_BROADCAST, "RoomCaster", "sevRoomAddBuildingBroadcast"},
    {C::MSG_ROOM_TRIGGER_NOTICE, "RoomCaster", "sevRoomTriggerNotice"},
    {C::MSG_ROOM_USE_WEAPON, "RoomCaster", "sevRoomUseWeaponResponse"},
    {C::MSG_ROOM_GET_FLAG, "RoomCaster", "sevRoomGetFlagBroadcast"},
    {C::MSG_ROOM_DROP_FLAG, "RoomCaster", "sevRoomDropFlagBroadcast"},
    {C::MSG_ROOM_SAVE_FLAG, "RoomCaster", "sevRoomSaveFlagBroadcast"},
    {C::MSG_ROOM_WIN_FLAG, "RoomCaster", "sevRoomWinFlagBroadcast"},
    {C::MSG_ROOM_BOSS_UPDATE_BROADCAST, "RoomCaster", "sevRoomBossUpdateBroadcast"},
    {C::MSG_ROOM_TEAM_CAPTURE_BROADCAST, "RoomCaster", "sevRoomCaptureBroadcast"},
    {C::MSG_ROOM_MOVE, "TankPlayerNet", "sevRoomMoveResponse"},
    {C::MSG_ONLINE_STATE, "TeamCaster", "sevOnLineStateResponse"},
    {C::MSG_RANDOM_USER_LIST, "TeamCaster", "sevRandomUserResponse"},
    {C::MSG_ROOM_TEAM_ADD_BROADCAST, "TeamCaster", "sevQueueAddTeamBroadcast"},
    {C::MSG_ROOM_TEAM_GETINFO, "TeamCaster", "sevGetTeamInfoResponse"},
    {C::MSG_ROOM_TEAM_CREATE, "TeamCaster", "sevCreateTeamResponse"},
    {C::MSG_ROOM_TEAM_INVITE, "TeamCaster", "sevInviteTeamResponse"},
    {C::MSG_ROOM_TEAM_INVITE_NOTICE, "TeamCaster", "sevInviteTeamNotice"},
    {C::MSG_ROOM_TEAM_OUT, "TeamCaster", "sevOutTeamResponse"},
    {C::MSG_ROOM_TEAM_MATE, "TeamCaster", "sevMateTeamResponse"},
    {C::MSG_ROOM_TEAM_PREPARE_BROADCAST, "TeamCaster", "sevPrepareTeamBroadcast"},
    {C::MSG_ROOM_TEAM_PREPARE, "TeamCaster", "sevPrepareTeamResponse"},
    {C::MSG_ROOM_TEAM_KICKOUT, "TeamCaster", "sevKickOutTeamResponse"},
    {C::MSG_ROOM_TEAM_BEKICKOUT_NOTICE, "TeamCaster", "sevBeKickOutTeamNotice"},
    {C::MSG_ROOM_TEAM_MATE_BROADCAST, "TeamCaster", "sevMateTeamBroadcast"},
    {C::MSG_ROOM_TEAM_ADD, "TeamCaster", "sevAddTeamResponse"},
    {C::MSG_ROOM_TEAM_EXIST, "TeamCaster", "sevTeamExistResponse"},
    {C::MSG_ROOM_TEAM_CREATER_CHANGE, "TeamCaster", "sevTeamCreaterChangeNotice"},
    {C::MSG_ROOM_PKINVITE_ASK, "TeamCaster", "sevPKInviteNotice"},
    {C::MSG_ROOM_PKINVITE_ANSWER, "TeamCaster", "sevPKInviteAnswerResponse"},
    {C::MSG_EQUIP_BUY, "EquipCaster", "eqphBuyEquipResponse"},
    {C::MSG_EQUIP_USE, "EquipCaster", "eqphWareEquipResponse"},
    {C::MSG_EQUIP_LVUP, "EquipCaster", "eqphEquipLvUpResponse"},
    {C::MSG_EQUIP_LVSPEED, "EquipCaster", "eqphEquipLvSpeedResponse"},
    {C::MSG_EQUIP_PART_LVUP, "EquipCaster", "eqphEquipPartLvUpResponse"},
    {C::MSG_EQUIP_PART_LVSPEED, "EquipCaster", "eqphEquipPartLvSpeedResponse"},
    {C::MSG_EQUIP_STARUP, "EquipCaster", "eqphEquipStarUpResponse"},
    {C::MSG_PRIZE_GET, "ItemCaster", "sevPrizeResponse"},
    {C::MSG_TACTICS_LVUP, "ItemCaster", "sevTacticsLvupResponse"},
    {C::MSG_ITEM_BUY, "ItemCaster", "sevBuyItemResponse"},
    {C::MSG_ACTIVE_BUYLIMIT, "ItemCaster", "sevBuyLimitResponse"},
    {C::MSG_ACTIVE_BUYLIMIT_REFRESH, "ItemCaster", "sevBuyLimitRefreshResponse"},
    {C::MSG_GET_AUTO_POWER, "PowerCaster", "PorGetAutoPowerResponse"},
    {C::MSG_BUY_POWER, "PowerCaster", "PorBuyPowerResponse"},
    {C::MSG_DRIVER_LVSPEED, "DriverCaster", "drcDriverLvSpeedResponse"},
    {C::MSG_DRIVER_LVUP, "DriverCaster", "drcDriverLvUpResponse"},
    {C::MSG_DRIVER_CHANGE, "DriverCaster", "drcChangeDriverResponse"},
    {C::MSG_DRIVER_BUY, "DriverCaster", "drcBuyDriverResponse"},
    {C::MSG_ACCESSORY_CHANGE, "Accessory_Caster", "accChangeAccessoryResponse"},
    {C::MSG_ACCESSORY_LVUP, "Accessory_Caster", "accAccessoryLvUpResponse"},
    {C::MSG_ACCESSORY_RECYCLE, "Accessory_Caster", "accRecycleAccessoryResponse"},
    {C::MSG_SKIN_USE, "SkinCaster", "sevUseSkinResponse"},
    {C::MSG_SKIN_BUY, "SkinCaster", "sevBuySkinResponse"},
    {C::MSG_WATCH_USER, "SocialCaster", "sevWatchUserResponse"},
    {C::MSG_CHANGE_NICKNAME, "SocialCaster", "sevChangeNameResponse"},
    {C::MSG_CHANGE_PHOTO, "SocialCaster", "sevChangePhotoResponse"},
    {C::MSG_CHANGE_SIGNINFO, "SocialCaster", "sevChangeSignInfoResponse"},
    {C::MSG_SOME_USER_LIST, "SocialCaster", "sevSomeUserResponse"},
    {C::MSG_REWARD_JUST_ONCE, "SocialCaster", "sevGetRewardJustOnceResponse"},
    {C::MSG_GET_VIP_REWARD, "SocialCaster", "sevGetVipRewardResponse"},
    {C::MSG_BIND_FACEBOOK, "SocialCaster", "socBindFaceBookResponse"},
    {C::MSG_CHECK_HAD_BIND, "SocialCaster", "sevCheckHadBindResponse"},
    {C::MSG_PLATFORM_INVITE, "SocialCaster", "sevPlatFormInviteResponse"},
    {C::MSG_PLATFORM_SHARE, "SocialCaster", "sevPlatFormShareResponse"},
    {C::MSG_GET_MAIL_EXTR, "SocialCaster", "sevGetMailExtrResponse"},
    {C::MSG_CLEANUP_MAIL, "SocialCaster", "sevCleanupMailResponse"},
    {C::MSG_READ_MAIL, "SocialCaster", "sevReadMailResponse"},
    {C::MSG_GET_MAIL_LIST, "SocialCaster", "sevMailListResponse"},
    {C::MSG_NEW_MAIL_NOTICE, "SocialCaster", "sevNewMailResponse"},
    {C::MSG_GET_RANK_SCORE_LIST, "SocialCaster", "sevScoreRankResponse"},
    {C::MSG_FRIEND_RANK, "SocialCaster", "sevFriendRankResponse"},
    {C::MSG_FOCUS_LIST, "SocialCaster", "sevFocusListResponse"},
    {C::MSG_FRIEND_DEAL_APPLY, "SocialCaster", "sevDealFriendApplyResponse"},
    {C::MSG_FRIEND_APPLY, "SocialCaster", "sevFriendApplyResponse"},
    {C::MSG_FRIEND_ADD, "SocialCaster", "sevFriendAddResponse"},
    {C::MSG_FRIEND_EXAMINE, "SocialCaster", "sevFriendExamineResponse"},
    {C::MSG_FRIEND_REMOVE, "SocialCaster", "sevFriendRemoveResponse"},
    {C::MSG_FRIEND_GIFT, "SocialCaster", "sevFriendGiftResponse"},
    {C::MSG_FRIEND_EXAMINE_NOTICE, "SocialCaster", "sevFriendExamineNotice"},
    {C::MSG_PLATFORM_BUG_UPLOAD, "SocialCaster", "socUploadBugResponse"},
    {C::MSG_PLATFORM_FRIEND_UPDATE, "SocialCaster", "sevUpdatePlatformFriendResponse"},
    {C::MSG_PLATFORM_FRIEND_ACCOUNTID_GUID, "SocialCaster", "sevGetPlayformFriendIdsResponse"},
    {C::MSG_PLATFORM_NOTICE_GET, "SocialCaster", "sevGetGmNoticeListResponse"},
    {C::MSG_PLATFORM_NOTICE_BROADCAST, "SocialCaster", "sevNewGmNoticeBroadcast"},
    {C::MSG_RECX_CHAT_PTP, "ChatCaster", "sevChatReceiveResponse"},
    {C::MSG_RECX_PLAT_NOTICE, "ChatCaster", "sevPlatformNoticeBroadcast"},
    {C::MSG_RECX_GAME_NOTICE, "ChatCaster", "sevGameNoticeBroadcast"},
    {C::MSG_RECX_CHAT_TEAM, "ChatCaster", "sevChatReceiveResponse"},
    {C::MSG_CHAT_REPORT, "ChatCaster", "sevChatReportResponse"},
    {C::MSG_LEGION_CREATE, "LegionCaster", "sevLegionCreateResponse"},
    {C::MSG_LEGION_DATA_BROADCAST, "LegionCaster", "sevLegionDataBroadcast"},
    {C::MSG_LEGION_MEMBER_BROADCAST, "LegionCaster", "sevLegionMemberBroadcast"},
    {C::MSG_LEGION_MEMBER_REMOVE_BROADCAST, "LegionCaster", "sevLegionMemberRemoveBroadcast"},
    {C::MSG_LEGION_EVENT_BROADCAST, "LegionCaster", "sevLegionEventBroadcast"},
    {C::MSG_LEGION_EVENT_REMOVE_BROADCAST, "LegionCaster", "sevLegionEventRemoveBroadcast"},
    {C::MSG_LEGION_JOIN, "LegionCaster", "sevLegionJoinResponse"},
    {C::MSG_LEGION_JOIN_EXAMINE, "LegionCaster", "sevLegionJoinExamineResponse"},
    {C::MSG_LEGION_OUT, "LegionCaster", "sevLegionOutResponse"},
    {C::MSG_LEGION_BASE_CHANGE, "LegionCaster", "sevLegionBaseChangeResponse"},
    {C::MSG_LEGION_SEARCH, "LegionCaster", "sevLegionSearchResponse"},
    {C::MSG_LEGION_MEMBER_JOB_CHANGE, "LegionCaster", "sevLegionJobChangeResponse"},
    {C::MSG_LEGION_INFO, "LegionCaster", "sevLegionInfoResponse"},
    {C::MSG_LEGION_SIGN_CHANGE, "LegionCaster", "sevLegionSignChangeResponse"},
    {C::MSG_LEGION_SUGGEST, "LegionCaster", "sevLegionSuggestResponse"},
    {C::MSG_LEGION_RANK, "LegionCaster", "sevLegionRankResponse"},
    {C::MSG_LEGION_CHAT, "LegionCaster", "sevLegionChatResponse"},
    {C::MSG_LEGION_BATTLE_BROADCAST, "LegionCaster", "sevLegionBattleBroadcast"},
    {C::MSG_LEGION_DONATE, "LegionCaster", "sevLegionDonateResponse"},
    {C::MSG_DAY_SIGN, "ActiveCaster", "actSignResponse"},
    {C::MSG_GET_CONTINUE_REWARD, "ActiveCaster", "actGetContinueRewardResponse"},
    {C::MSG_DAY_SIGNEXTRA, "ActiveCaster", "actSignExtraResponse"},
    {C::MSG_GET_INVITE_REWARD, "ActiveCaster", "actGetInviteRewardResponse"},
    {C::MSG_ACTIVE_CFG_LIST, "ActiveCaster", "actActiveCfgListResponse"},
    {C::MSG_ACTIVE_GET_NEWBAG_REWARD, "ActiveCaster", "actGetNewBagRewardResponse"},
    {C::MSG_ACTIVE_GET_GOLDFACTORY_REWARD, "ActiveCaster", "actGetGoldFactoryRewardResponse"},
    {C::MSG_ACTIVE_GET_DAYONLINE_REWARD, "ActiveCaster", "actGetDayOnlineRewardResponse"},
    {C::MSG_ACTIVE_GET_WEEKCARD_REWARD, "ActiveCaster", "actGetWeekCardRewardResponse"},
    {C::MSG_ACTIVE_GET_COLLECT_REWARD, "ActiveCaster", "actGetCollectRewardResponse"},
    {C::MSG_ACTIVE_GET_TOTAL_COST_REWARD, "ActiveCaster", "actGetTotalCostRewardResponse"},
    {C::MSG_ACTIVE_GET_TERMSCORE_REWARD, "ActiveCaster", "actGetTermScoreRewardResponse"},
    {C::MSG_ACTIVE_GET_COMMON_ACTIVE_REWARD, "ActiveCaster", "actGetCommonActiveRewardResponse"},
    {C::MSG_PLATFORM_CODE_REWARD_GET, "ActiveCaster", "actGetPlatformCodeRewardResponse"},
    {C::MSG_QUEST_TIME, "QuestCaster", "qstGetQuestTimeResponse"},
    {C::MSG_QUEST_GET_REWARD, "QuestCaster", "qstGetQuestRewardResponse"},
};

}  // namespace

bool CommandTable::isLoginCmd(protocol::Commands cmd) {
    return contains(kLoginCmds, cmd);
}

// True for the listed set only, not for everything the room server may send. MSG_ROOM_IN_BROADCAST
// gives false here although acceptsFrom ties it to the room server, and an id in a battle range
// gives false too unless it is listed.
bool CommandTable::isRoomCmd(protocol::Commands cmd) {
    return contains(kRoomCmds, cmd);
}

// The span views the static table itself, in table order and without a copy, so it stays valid for
// the whole run and its entries cannot be changed through it.
std::span<const CommandHandlerEntry> CommandTable::handlerEntries() {
    return kHandlers;
}

// Null means that no handler is listed for the command, which callers must check before reading
// the names. A non-null result points into the static table, so it need not be freed and does not
// expire.
const CommandHandlerEntry* CommandTable::handlerEntry(protocol::Commands cmd) {
    // A linear search that stops at the first match. If a command were listed twice, the later row
    // would never be found here, though handlerEntries would still show it.
    const auto it = std::find_if(std::begin(kHandlers), std::end(kHandlers),
                                 [cmd](const CommandHandlerEntry& entry) { return entry.cmd == cmd; });
    return it == std::end(kHandlers) ? nullptr : &*it;
}

// Each step returns, so the first rule that matches decides and the order matters. Login commands
// come first, then the room rules, then the logic list, and what remains is shared by logic and
// room. A peer type other than login, room or logic gets false for every command. The result says
// nothing about a handler: MSG_ROOM_OUT from a room peer gives true although no row lists it.
bool CommandTable::acceptsFrom(protocol::Commands cmd, PeerType sender) {
    if (isLoginCmd(cmd)) return sender == PeerType::PEER_TYPE_LOGIN;
    // Three sources make a command room-only: the send set, the extra replies and the number
    // ranges. Being tested before the logic list, they win if an id falls under both. A new
    // logic-only command numbered 2016 would thus be refused from the logic server even when
    // listed in kLogicOnlyReplies.
    if (isRoomCmd(cmd) || contains(kRoomOnlyReplies, cmd) || isRoomBattleId(cmd))
        return sender == PeerType::PEER_TYPE_ROOM;
    // Without this step these ids would reach the last line, and a room server could send team,
    // invitation or reward messages that belong to the logic server.
    if (contains(kLogicOnlyReplies, cmd)) return sender == PeerType::PEER_TYPE_LOGIC;
    // The default for whatever no rule claims, including numbers without an enumerator.
    // MSG_ROOM_IN is in none of the lists, so its number alone decides: inside a battle range it
    // is room-only, outside it either server may send it. The login server is absent here, so it
    // can send nothing but the commands in kLoginCmds.
    return sender == PeerType::PEER_TYPE_LOGIC || sender == PeerType::PEER_TYPE_ROOM;
}

// Always yields some text, so a command value without a known name can still be shown.
std::string CommandTable::commandName(protocol::Commands cmd) {
    const std::string_view name = protocol::enumName(cmd);
    // An empty name means that the value has no enumerator name; its decimal number is used
    // instead, so an unnamed value 2013 gives "2013". Both branches build a std::string, so the
    // result does not depend on the storage behind the view.
    return name.empty() ? std::to_string(static_cast<int>(cmd)) : std::string(name);
}

}  // namespace game
