#include "protocol/codec/ProtocolSerializerTable.h"

#include <array>
#include <optional>
#include <typeindex>
#include <unordered_map>

#include "base/Errors.h"
#include "protocol/codec/MessageType.h"
#include "protocol/codec/WireReader.h"
#include "protocol/codec/WireWriter.h"
#include "protocol/codec/commands.h"

namespace game::protocol {

namespace {

// Every protocol type in key order. The order is that of the names (outer type, a point, the nested
// name) compared by character code after folding letters to lower case, a name sorting before every
// longer name it begins; the table is checked against that rule when it is built.
constexpr std::array<std::string_view, ProtocolSerializerTable::kTypeCount> kTypeNames{{
    "Accessory",
    "AccessoryCombineRequest",
    "AccessoryCombineRequest.Params",
    "AccessoryCombineResponse",
    "AccessoryExtLvUpRequest",
    "AccessoryExtLvUpRequest.Params",
    "AccessoryExtLvUpResponse",
    "AccessoryListRequest",
    "AccessoryListRequest.Params",
    "AccessoryListResponse",
    "AccessoryLvUpRequest",
    "AccessoryLvUpRequest.Params",
    "AccessoryLvUpResponse",
    "AccessorySuite",
    "Active",
    "ActiveCfgListRequest",
    "ActiveCfgListResponse",
    "ActiveCfgListResponse.Data",
    "ActiveChangeResponse",
    "AddTeamApplyRequest",
    "AddTeamApplyRequest.Params",
    "AddTeamRequest",
    "AddTeamRequest.Params",
    "AddTeamResponse",
    "BattleWinReward",
    "BattleWinRewardNotice",
    "BeKickOutTeamNotice",
    "BindFaceBookRequest",
    "BindFaceBookRequest.Params",
    "BindFaceBookResponse",
    "BindFaceBookResponse.Data",
    "BuyAccessoryRequest",
    "BuyAccessoryRequest.Params",
    "BuyAccessoryResponse",
    "BuyDriverRequest",
    "BuyDriverRequest.Params",
    "BuyDriverResponse",
    "BuyEquipRequest",
    "BuyEquipRequest.Params",
    "BuyEquipResponse",
    "BuyItemRequest",
    "BuyItemRequest.Params",
    "BuyItemResponse",
    "BuyLimitRefreshRequest",
    "BuyLimitRefreshResponse",
    "BuyLimitRequest",
    "BuyLimitRequest.Params",
    "BuyLimitResponse",
    "BuyLimitResponse.Data",
    "BuyPowerRequest",
    "BuyPowerResponse",
    "BuySkinRequest",
    "BuySkinRequest.Params",
    "BuySkinResponse",
    "ChangeAccessoryRequest",
    "ChangeAccessoryRequest.Params",
    "ChangeAccessoryResponse",
    "ChangeData",
    "ChangeDriverRequest",
    "ChangeDriverRequest.Params",
    "ChangeDriverResponse",
    "ChangeNameRequest",
    "ChangeNameRequest.Params",
    "ChangeNameResponse",
    "ChangePhotoRequest",
    "ChangePhotoRequest.Params",
    "ChangePhotoResponse",
    "ChangeSignInfoRequest",
    "ChangeSignInfoRequest.Params",
    "ChangeSignInfoResponse",
    "Chat",
    "ChatChannelRequest",
    "ChatChannelRequest.Params",
    "ChatReceiveResponse",
    "ChatReceiveResponse.Data",
    "ChatReportRequest",
    "ChatReportRequest.Params",
    "ChatTeamRequest",
    "ChatToWorldBroadcast",
    "CheckHadBindRequest",
    "CheckHadBindRequest.Params",
    "CheckHadBindResponse",
    "CheckHadBindResponse.Data",
    "Chest",
    "ChestNotice",
    "CleanupMailRequest",
    "CleanupMailResponse",
    "ClearOtherDeviceRequest",
    "ClientActive",
    "Commands",
    "CreateTeamApplyRequest",
    "CreateTeamRequest",
    "CreateTeamRequest.Params",
    "CreateTeamResponse",
    "CreateTeamResponse.Data",
    "DealBugRequest",
    "DealBugRequest.Params",
    "DealBugResponse",
    "DealFriendApplyRequest",
    "DealFriendApplyResponse",
    "DeleteData",
    "DeleteData.DeleteRecord",
    "DistributeInfoApplyRequest",
    "DistributeInfoRecordRequest",
    "DistributeInfoRequest",
    "DistributeRoomResponse",
    "DistributeTeamRoomRequest",
    "Driver",
    "DriverLvSpeedRequest",
    "DriverLvSpeedRequest.Params",
    "DriverLvSpeedResponse",
    "DriverLvUpRequest",
    "DriverLvUpRequest.Params",
    "DriverLvUpResponse",
    "DriverSkill",
    "EnterGameRequest",
    "EnterGameRequest.Params",
    "EnterGameResponse",
    "EnterGameResponse.Data",
    "Equip",
    "Equip.EquipBuff",
    "EquipLvSpeedRequest",
    "EquipLvSpeedRequest.Params",
    "EquipLvSpeedResponse",
    "EquipLvUpRequest",
    "EquipLvUpRequest.Params",
    "EquipLvUpResponse",
    "EquipPart",
    "EquipPartLvSpeedRequest",
    "EquipPartLvSpeedRequest.Params",
    "EquipPartLvSpeedResponse",
    "EquipPartLvUpRequest",
    "EquipPartLvUpRequest.Params",
    "EquipPartLvUpResponse",
    "EquipStarUpRequest",
    "EquipStarUpRequest.Params",
    "EquipStarUpResponse",
    "ExpRankPlaceRequest",
    "ExpRankPlaceResponse",
    "ExpRankPlaceResponse.Data",
    "ExtrasAttr",
    "FocusListRequest",
    "FocusListRequest.Params",
    "FocusListResponse",
    "FocusListResponse.Data",
    "FocusRequest",
    "FocusRequest.Params",
    "FocusResponse",
    "FriendAddRequest",
    "FriendAddResponse",
    "FriendAddResponse.Data",
    "FriendApplyRequest",
    "FriendApplyRequest.Params",
    "FriendApplyResponse",
    "FriendApplyResponse.Data",
    "FriendExamineNotice",
    "FriendExamineNoticeRequest",
    "FriendExamineRequest",
    "FriendExamineRequest.Params",
    "FriendExamineResponse",
    "FriendGiftDealRequest",
    "FriendGiftRequest",
    "FriendGiftRequest.Params",
    "FriendGiftResponse",
    "FriendMatchRankRequest",
    "FriendMatchRankRequest.Params",
    "FriendMatchRankResponse",
    "FriendMatchRankResponse.Data",
    "FriendRankDataRequest",
    "FriendRankRequest",
    "FriendRankRequest.Params",
    "FriendRankResponse",
    "FriendRankResponse.Data",
    "FriendRemoveDealRequest",
    "FriendRemoveRequest",
    "FriendRemoveRequest.Params",
    "FriendRemoveResponse",
    "GameNoticeBroadcast",
    "GetAutoPowerRequest",
    "GetAutoPowerResponse",
    "GetBattleWinRewardRequest",
    "GetBattleWinRewardRequest.Params",
    "GetBattleWinRewardResponse",
    "GetBattleWinRewardResponse.Data",
    "GetCollectRewardRequest",
    "GetCollectRewardRequest.Params",
    "GetCollectRewardResponse",
    "GetCommonActiveRewardRequest",
    "GetCommonActiveRewardRequest.Params",
    "GetCommonActiveRewardResponse",
    "GetCommonActiveRewardResponse.Data",
    "GetContinueRewardRequest",
    "GetContinueRewardResponse",
    "GetDayOnlineRewardRequest",
    "GetDayOnlineRewardResponse",
    "GetDayOnlineRewardResponse.Data",
    "GetDayPowerRewardRequest",
    "GetDayPowerRewardResponse",
    "GetGmNoticeListDataRequest",
    "GetGmNoticeListRequest",
    "GetGmNoticeListRequest.Params",
    "GetGmNoticeListResponse",
    "GetGmNoticeListResponse.Data",
    "GetGoldFactoryRewardRequest",
    "GetGoldFactoryRewardResponse",
    "GetGoldFactoryRewardResponse.Data",
    "GetInviteRewardRequest",
    "GetInviteRewardRequest.Params",
    "GetInviteRewardResponse",
    "GetMailExtrRequest",
    "GetMailExtrRequest.Params",
    "GetMailExtrResponse",
    "GetMailExtrResponse.Data",
    "GetNewBagRewardRequest",
    "GetNewBagRewardResponse",
    "GetOlrewardRequest",
    "GetOlrewardResponse",
    "GetPlatformCodeRewardRequest",
    "GetPlatformCodeRewardRequest.Params",
    "GetPlatformCodeRewardResponse",
    "GetPlayformFriendIdsRequest",
    "GetPlayformFriendIdsRequest.Params",
    "GetPlayformFriendIdsResponse",
    "GetPlayformFriendIdsResponse.Data",
    "GetQuestRewardRequest",
    "GetQuestRewardRequest.Params",
    "GetQuestRewardResponse",
    "GetQuestRewardResponse.Data",
    "GetQuestTimeRequest",
    "GetQuestTimeResponse",
    "GetQuestTimeResponse.Data",
    "GetRewardJustOnceRequest",
    "GetRewardJustOnceRequest.Params",
    "GetRewardJustOnceResponse",
    "GetRewardJustOnceResponse.Data",
    "GetTeamInfoApplyRequest",
    "GetTeamInfoRequest",
    "GetTeamInfoRequest.Params",
    "GetTeamInfoResponse",
    "GetTeamInfoResponse.Data",
    "GetTermScoreRewardRequest",
    "GetTermScoreRewardRequest.Params",
    "GetTermScoreRewardResponse",
    "GetTotalCostRewardRequest",
    "GetTotalCostRewardRequest.Params",
    "GetTotalCostRewardResponse",
    "GetTotalCostRewardResponse.Data",
    "GetVipRewardRequest",
    "GetVipRewardRequest.Params",
    "GetVipRewardResponse",
    "GetWeekCardRewardRequest",
    "GetWeekCardRewardRequest.Params",
    "GetWeekCardRewardResponse",
    "GmKickOutDealRequest",
    "GmLegionBaseChangeApplyRequest",
    "GmLegionClearRequest",
    "GmNotice",
    "GmUserDataChangeDealRequest",
    "GmUserDataChangeResponse",
    "GmUserDataChangeResultRequest",
    "InviteTeamInternal",
    "InviteTeamNotice",
    "InviteTeamRequest",
    "InviteTeamRequest.Params",
    "InviteTeamResponse",
    "Item",
    "Item.ItemBuff",
    "ItemLvupRequest",
    "ItemLvupRequest.Params",
    "ItemLvupResponse",
    "KickOutTeamRequest",
    "KickOutTeamRequest.Params",
    "KickOutTeamResponse",
    "KickUserRequest",
    "KickUserResponse",
    "Legion",
    "LegionBaseChangeApplyRequest",
    "LegionBaseChangeRequest",
    "LegionBaseChangeRequest.Params",
    "LegionBaseChangeResponse",
    "LegionBattle",
    "LegionBattleBroadcast",
    "LegionBattleRecordRequest",
    "LegionChatApplyRequest",
    "LegionChatRequest",
    "LegionChatRequest.Params",
    "LegionChatResponse",
    "LegionCreateApplyRequest",
    "LegionCreateRequest",
    "LegionCreateRequest.Params",
    "LegionCreateResponse",
    "LegionCreateResponse.Data",
    "LegionDataBroadcast",
    "LegionDonateRequest",
    "LegionDonateRequest.Params",
    "LegionDonateResponse",
    "LegionEvent",
    "LegionEventBroadcast",
    "LegionEventRemoveBroadcast",
    "LegionInfoApplyRequest",
    "LegionInfoApplyResponse",
    "LegionInfoRequest",
    "LegionInfoRequest.Params",
    "LegionInfoResponse",
    "LegionInfoResponse.Data",
    "LegionJoinApplyRequest",
    "LegionJoinApplyRequestAck",
    "LegionJoinExamineApplyRequest",
    "LegionJoinExamineInternal",
    "LegionJoinExamineRequest",
    "LegionJoinExamineRequest.Params",
    "LegionJoinExamineResponse",
    "LegionJoinRequest",
    "LegionJoinRequest.Params",
    "LegionJoinResponse",
    "LegionJoinResponse.Data",
    "LegionMember",
    "LegionMemberBroadcast",
    "LegionMemberDataAddApplyRequest",
    "LegionMemberJobChangeApplyRequest",
    "LegionMemberJobChangeInternal",
    "LegionMemberJobChangeRequest",
    "LegionMemberJobChangeRequest.Params",
    "LegionMemberJobChangeResponse",
    "LegionMemberRemoveBroadcast",
    "LegionOutApplyRequest",
    "LegionOutInternal",
    "LegionOutRequest",
    "LegionOutRequest.Params",
    "LegionOutResponse",
    "LegionOutResponse.Data",
    "LegionRank",
    "LegionRankApplyRequest",
    "LegionRankRequest",
    "LegionRankRequest.Params",
    "LegionRankResponse",
    "LegionRankResponse.Data",
    "LegionSearchApplyRequest",
    "LegionSearchRequest",
    "LegionSearchRequest.Params",
    "LegionSearchResponse",
    "LegionSearchResponse.Data",
    "LegionSignChangeApplyRequest",
    "LegionSignChangeRequest",
    "LegionSignChangeRequest.Params",
    "LegionSignChangeResponse",
    "LegionSuggestApplyRequest",
    "LegionSuggestRequest",
    "LegionSuggestResponse",
    "LegionSuggestResponse.Data",
    "LevelUpCost",
    "LogicToOtherBase",
    "LogicUseItemRequest",
    "LogicUseItemRequest.Params",
    "LogicUseItemResponse",
    "LoginData",
    "LoginDataGetRequest",
    "LoginDataReceive",
    "LoginRequest",
    "LoginRequest.Params",
    "LoginResponse",
    "LoginResponse.Data",
    "LoginTokenSureRequest",
    "LoginTokenToLogicRequest",
    "LogoutRequest",
    "Mail",
    "MailListRequest",
    "MailListResponse",
    "MailListResponse.Data",
    "MainAttr",
    "MatchRankDataRequest",
    "MatchRankRequest",
    "MatchRankRequest.Params",
    "MatchRankResponse",
    "MatchRankResponse.Data",
    "MateTeamApplyRequest",
    "MateTeamBroadcast",
    "MateTeamRequest",
    "MateTeamResponse",
    "NewFinishRequest",
    "NewFinishRequest.Params",
    "NewFinishResponse",
    "NewGmNoticeBroadcast",
    "NewGmNoticeToLogic",
    "NewMailResponse",
    "OnLineStateChangeRequest",
    "OnLineStateDataRequest",
    "OnLineStateRequest",
    "OnLineStateRequest.Params",
    "OnLineStateResponse",
    "OnLineStateResponse.Data",
    "OpenChestRequest",
    "OpenChestRequest.Params",
    "OpenChestResponse",
    "OpenChestResponse.Data",
    "OutTeamApplyRequest",
    "OutTeamRequest",
    "OutTeamRequest.Params",
    "OutTeamResponse",
    "PKInviteAnswerInternal",
    "PKInviteAnswerRequest",
    "PKInviteAnswerRequest.Params",
    "PKInviteAskInternal",
    "PKInviteAskRequest",
    "PKInviteAskRequest.Params",
    "PKInvitePKNotice",
    "PlatFormInviteRequest",
    "PlatFormInviteRequest.Params",
    "PlatFormInviteResponse",
    "PlatformNoticeBroadcast",
    "PlatFormShareRequest",
    "PlatFormShareRequest.Params",
    "PlatFormShareResponse",
    "PlatFormSynchroRequest",
    "PlatFormSynchroRequest.Params",
    "PlatFormSynchroResponse",
    "PrepareTeamBroadcast",
    "PrepareTeamRequest",
    "PrepareTeamRequest.Params",
    "PrepareTeamResponse",
    "PrizeRequest",
    "PrizeRequest.Params",
    "PrizeResponse",
    "PrizeResponse.Data",
    "Quest",
    "QuestFinishRequest",
    "QuestFinishRequest.Params",
    "QuestFinishResponse",
    "QueueAddTeamBroadcast",
    "QueueRecord",
    "QueueUser",
    "RandomUserDataRequest",
    "RandomUserRequest",
    "RandomUserRequest.Params",
    "RandomUserResponse",
    "RandomUserResponse.Data",
    "Rank",
    "RankDataRecordRequest",
    "ReadMailRequest",
    "ReadMailRequest.Params",
    "ReadMailResponse",
    "ReceiveRoomUserDataFromLogicResponse",
    "ReconnectUserDataRequest",
    "ReconnectUserDataResponse",
    "ReconnectUserDataResponse.Data",
    "RecycleAccessoryRequest",
    "RecycleAccessoryRequest.Params",
    "RecycleAccessoryResponse",
    "Relation",
    "RequestBase",
    "ResponseBase",
    "RobotRoomFillRequest",
    "RobotRoomOutRequest",
    "RobotRoomOutRequest.Params",
    "Room",
    "RoomAddBuffBroadcast",
    "RoomAddBuildingBroadcast",
    "RoomBornBroadcast",
    "RoomBossBattle",
    "RoomBuffEffectBroadcast",
    "RoomBuilding",
    "RoomBuilding.RoomBuff",
    "RoomBuildingFireRequest",
    "RoomBuildingHitRequest",
    "RoomBuildingMoveRequest",
    "RoomBuildingUpdateBroadcast",
    "RoomBullet",
    "RoomCapture",
    "RoomCaptureBroadcast",
    "RoomCastSkillRequest",
    "RoomCastSkillRespone",
    "RoomCoinTrigger",
    "RoomDelBuffBroadcast",
    "RoomDelBuffBroadcast.DelBuff",
    "RoomDropFlagBroadcast",
    "RoomEquipBroadcast",
    "RoomExceptionResponse",
    "RoomExistCheckRequest",
    "RoomExistRequest",
    "RoomFireBroadcast",
    "RoomFirePrepareRequest",
    "RoomFireRequest",
    "RoomFreeBattle",
    "RoomFreeTeamCaptureBattle",
    "RoomFreeTeamFreeBattle",
    "RoomGetFlagBroadcast",
    "RoomGetFlagRequest",
    "RoomHitBroadcast",
    "RoomHitBroadcast.HitBroadcastParam",
    "RoomHitRequest",
    "RoomInBroadcast",
    "RoomInBroadcast.Client",
    "RoomInFinishRequest",
    "RoomInFinishRequest.Params",
    "RoomInfoRequest",
    "RoomInfoRequest.Params",
    "RoomInRequest",
    "RoomInRequest.Params",
    "RoomInResponse",
    "RoomKilledBroadcast",
    "RoomKilledBroadcast.KilledParam",
    "RoomLegionBattle",
    "RoomMailRequest",
    "RoomMailResponse",
    "RoomMoveBroadcast",
    "RoomMoveRequest",
    "RoomMoveResponse",
    "RoomOutBroadcast",
    "RoomOutRequest",
    "RoomOutRequest.Params",
    "RoomOutResponse",
    "RoomOverBroadcast",
    "RoomOverResultRequest",
    "RoomOverRewardBroadcast",
    "RoomOverRewardRequest",
    "RoomOverRewardResponse",
    "RoomPtpLinkRequest",
    "RoomRealStartBroadcast",
    "RoomRebornRequest",
    "RoomRestartBroadcast",
    "RoomReSyncTime",
    "RoomReward",
    "RoomSaveFlagBroadcast",
    "RoomSaveFlagRequest",
    "RoomSetAIControl",
    "RoomShowBuffBroadcast",
    "RoomSureBroadcast",
    "RoomSureRequest",
    "RoomSyncTimeRequest",
    "RoomSyncTimeResponse",
    "RoomTank",
    "RoomTank.RoomBuff",
    "RoomTank.RoomMovePoint",
    "RoomTankEngine",
    "RoomTankEngine.TankEngineState",
    "RoomTankStateBroadcast",
    "RoomTeamCaptureBattle",
    "RoomTeamFlag",
    "RoomTeamFreeBattle",
    "RoomTeamRes",
    "RoomTrigger",
    "RoomTriggerNewBroadcast",
    "RoomTriggerNotice",
    "RoomTriggerOverBroadcast",
    "RoomTriggerRequest",
    "RoomTriggerResponse",
    "RoomType",
    "RoomTypeListRequest",
    "RoomTypeListResponse",
    "RoomTypeListResponse.Data",
    "RoomUseItemByCrystalResponse",
    "RoomUseItemRequest",
    "RoomUseItemResponse",
    "RoomUser",
    "RoomUserChange",
    "RoomUserChangeBroadcast",
    "RoomUserDataChangeDealRequest",
    "RoomUserDataChangeResponse",
    "RoomUserInfoRequest",
    "RoomUserInfoRequest.Params",
    "RoomUserInfoResponse",
    "RoomUseWeaponRequest",
    "RoomUseWeaponResponse",
    "RoomVector3f",
    "RoomWinFlagBroadcast",
    "RoomWinFlagRequest",
    "RushBuyLeftBroadcast",
    "ScoreRankDataRequest",
    "ScoreRankRequest",
    "ScoreRankRequest.Params",
    "ScoreRankResponse",
    "ScoreRankResponse.Data",
    "SendCompensateRewardRequest",
    "SendInviteRewardRequest",
    "SendTermOverRewardRequest",
    "SendTrophitRewardRequest",
    "SignExtraRequest",
    "SignExtraRequest.Params",
    "SignExtraResponse",
    "SignRequest",
    "SignRequest.Params",
    "SignResponse",
    "Skin",
    "SomeUserRequest",
    "SomeUserRequest.Params",
    "SomeUserResponse",
    "SomeUserResponse.Data",
    "TacticsLvupRequest",
    "TacticsLvupRequest.Params",
    "TacticsLvupResponse",
    "TeamCreaterChangeNotice",
    "TeamExistCheckRequest",
    "TeamExistRequest",
    "TeamExistResponse",
    "TermCallRequest",
    "TermCallResponse",
    "TermLvRequest",
    "TermLvResponse",
    "TestTest",
    "Ulegion",
    "UnFocusRequest",
    "UnFocusRequest.Params",
    "UnFocusResponse",
    "UpdatePlatformFriendRequest",
    "UpdatePlatformFriendRequest.Params",
    "UpdatePlatformFriendResponse",
    "UpdatePlatformFriendResponse.Data",
    "UploadBugRequest",
    "UploadBugRequest.Params",
    "UploadBugResponse",
    "User",
    "UserPositionOpenRequest",
    "UserPositionOpenRequest.Params",
    "UserPositionOpenResponse",
    "UserPositionRequest",
    "UserPositionRequest.Params",
    "UserPositionResponse",
    "UserReportRequest",
    "UserReportResponse",
    "UseSkinRequest",
    "UseSkinRequest.Params",
    "UseSkinResponse",
    "WareEquipRequest",
    "WareEquipRequest.Params",
    "WareEquipResponse",
    "WatchUserDataRequest",
    "WatchUserRequest",
    "WatchUserRequest.Params",
    "WatchUserResponse",
    "WatchUserResponse.Data",
    "WorldNoticeResponse",
    "WorldNoticeResponse.Data",
}};

struct Table {
    std::unordered_map<std::type_index, std::int32_t> keys;
    std::array<const MessageType*, ProtocolSerializerTable::kTypeCount> types{};  // null for Commands
};

char folded(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool foldedLess(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (folded(a[i]) != folded(b[i])) return folded(a[i]) < folded(b[i]);
    }
    return a.size() < b.size();
}

Table buildTable() {
    Table table;
    table.keys.reserve(ProtocolSerializerTable::kTypeCount);
    for (std::int32_t key = 0; key < ProtocolSerializerTable::kTypeCount; ++key) {
        const std::string_view name = kTypeNames[static_cast<std::size_t>(key)];
        if (key > 0 && !foldedLess(kTypeNames[static_cast<std::size_t>(key - 1)], name))
            throw InvalidOperationError("protocol type table out of order at " + std::string(name));
        if (key == ProtocolSerializerTable::kCommandsKey) {
            if (name != EnumTraits<Commands>::kTypeName)
                throw InvalidOperationError("protocol type table: Commands is not at its key");
            table.keys.emplace(typeid(Commands), key);
            continue;
        }
        const MessageType* type = findMessageType(name);
        if (!type)
            throw InvalidOperationError("protocol type " + std::string(name) + " has no generated class");
        table.types[static_cast<std::size_t>(key)] = type;
        table.keys.emplace(type->type, key);
    }
    return table;
}

const Table& table() {
    static const Table instance = buildTable();
    return instance;
}

bool inTable(std::int32_t key) {
    return key >= 0 && key < ProtocolSerializerTable::kTypeCount;
}

const MessageType& messageType(std::int32_t key) {
    return *table().types[static_cast<std::size_t>(key)];
}

[[noreturn]] void invalidCast(std::int32_t key, std::string_view held) {
    throw ArgumentError("cannot cast " + std::string(held) + " to the protocol type " +
                        std::string(kTypeNames[static_cast<std::size_t>(key)]));
}

// The message a value holds for the key's class: null when the value holds nothing (or a null
// object), an invalid cast for anything but an object of exactly that class.
Message* messageFor(std::int32_t key, const ProtocolValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return nullptr;
    const auto* message = std::get_if<std::shared_ptr<Message>>(&value);
    if (!message) invalidCast(key, "an integer value");
    if (!*message) return nullptr;
    if (typeid(**message) != messageType(key).type) invalidCast(key, typeid(**message).name());
    return message->get();
}

// The number a value holds for the Commands key: none when it holds nothing (or a null object); an
// invalid cast for a message object.
std::optional<std::int32_t> numberFor(const ProtocolValue& value) {
    if (const auto* command = std::get_if<Commands>(&value)) return static_cast<std::int32_t>(*command);
    if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
    if (const auto* message = std::get_if<std::shared_ptr<Message>>(&value); message && *message)
        invalidCast(ProtocolSerializerTable::kCommandsKey, typeid(**message).name());
    return std::nullopt;
}

}  // namespace

std::int32_t ProtocolSerializerTable::GetTypeKey(const std::type_info& type) {
    const auto& keys = table().keys;
    const auto found = keys.find(std::type_index(type));
    return found == keys.end() ? -1 : found->second;
}

std::string_view ProtocolSerializerTable::TypeName(std::int32_t key) {
    return inTable(key) ? kTypeNames[static_cast<std::size_t>(key)] : std::string_view();
}

std::size_t ProtocolSerializerTable::Size() {
    return table().keys.size();
}

void ProtocolSerializerTable::Serialize(std::int32_t key, const ProtocolValue& value, WireWriter& writer) {
    // Writing nothing for a type outside the table would pass an unsent message off as sent.
    if (!inTable(key)) throw ArgumentError("no protocol type has the key " + std::to_string(key));
    if (key == kCommandsKey) {
        const auto number = numberFor(value);
        if (!number) throw ArgumentError("null Commands value to serialize");
        Write(static_cast<Commands>(*number), writer);
        return;
    }
    const Message* message = messageFor(key, value);
    if (!message) throw ArgumentError("null " + std::string(TypeName(key)) + " to serialize");
    messageType(key).write(*message, writer);
}

ProtocolValue ProtocolSerializerTable::Deserialize(std::int32_t key, const ProtocolValue& value,
                                                   WireReader& reader) {
    if (!inTable(key)) return {};
    if (key == kCommandsKey) return ReadCommandsRoot(value, reader);
    const MessageType& type = messageType(key);
    std::shared_ptr<Message> target;
    if (messageFor(key, value))
        target = std::get<std::shared_ptr<Message>>(value);
    else
        target = type.create();
    type.read(*target, reader);
    return target;
}

ProtocolValue ProtocolSerializerTable::ReadCommandsRoot(const ProtocolValue& value, WireReader& reader) {
    numberFor(value);
    return ReadCommands(reader);
}

std::string ProtocolSerializerTable::SerializeData(const Message& message) {
    const std::int32_t key = GetTypeKey(typeid(message));
    if (key < 0) throw ArgumentError(std::string("not a protocol message type: ") + typeid(message).name());
    WireWriter writer;
    messageType(key).write(message, writer);
    return writer.take();
}

std::shared_ptr<Message> ProtocolSerializerTable::deserializeRoot(const std::type_info& type,
                                                                  std::string_view bytes) {
    const std::int32_t key = GetTypeKey(type);
    if (key < 0 || key == kCommandsKey)
        throw ArgumentError(std::string("not a protocol message type: ") + type.name());
    WireReader reader(bytes);
    return std::get<std::shared_ptr<Message>>(Deserialize(key, {}, reader));
}

}  // namespace game::protocol
