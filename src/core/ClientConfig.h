/*
 * Gathers the client's fixed values, lookup tables and remote-configuration getters in one class
 * whose members are all static, so callers need no object and the class itself holds no per-object
 * state. The constants are fixed at compile time, while the getters answer from configuration that
 * can change during a run. AddConfig therefore has to run before a getter can reflect a value, and
 * ConfigClean takes the stored values away again. The constants form separate groups, told apart
 * by prefix; equal texts or numbers in two groups do not make them interchangeable.
 */
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A forward declaration is enough here because PingInfo appears only in a reference to a vector.
// Code that creates, fills or reads such a vector must include the full definition first.
struct PingInfo;

// The client's shared constants, its constant tables and the getters over the remote configuration
// (ConfigJsonData). The names and texts are read by the scripts too, so they stay as they are.
class ClientConfig {
public:
    // Tables.
    static const std::map<int, std::string>& SERVER_CONNECT_STATE_TO_STRING();
    // The std::less<> comparator lets find take a std::string_view or a literal without building a
    // temporary std::string. The map is const, so operator[] cannot be used: find reports an
    // unknown type through end(), while at throws std::out_of_range.
    static const std::map<std::string, int, std::less<>>& ITM_TYPE_TO_PD_PART_ID();
    static const std::vector<std::string>& ITM_TYPE_EQUIPS();
    static const std::vector<std::string>& SHARE_PATFORMS_CN();
    static const std::vector<std::string>& SHARE_PATFORMS_EN();

    // Remote configuration: stores or replaces a value (JSON text of the value), empties the table.
    static void AddConfig(std::string key, std::string_view jsonValue);
    // Getter results obtained as std::string are separate objects and stay usable after the table
    // is emptied; only later calls see the change.
    static void ConfigClean();

    // Returns a string by value. Bind it to a std::string before using c_str(), because a pointer
    // taken from the temporary dangles once the full expression ends.
    static std::string GetNewVersion();
    static std::string GetLoginServer();
    // The client's public IP as the version check saw it ("ip"); empty when unknown.
    static std::string GetClientIp();
    static std::string GetNewVersionUrl();
    static std::string GetConfUrl();
    // The optional lets a caller tell an absent address from one that is present but empty. Test
    // it before dereferencing, since reading an empty optional with * is undefined behaviour.
    static std::optional<std::string> GetAssetsUrl();
    static bool ShowMoregame();
    // Queried separately from ShowMoregame, so a true flag does not by itself promise an address
    // here; the caller has to check both results.
    static std::optional<std::string> GetMoreGameUrl();
    static bool ShowAd();
    static std::string GetAd();
    // An empty optional and an optional holding an empty list are different answers. A loop over
    // the regions needs the first check before it can rely on the list's size.
    static std::optional<std::vector<std::string>> GetServerRegions();
    // One server per region of "regions", picked at random from the region's "host:port" list, added
    // to `servers` (entries without a host and a numeric port are skipped with a warning).
    static void GetRandomServer(std::vector<PingInfo>& servers);

    // Files.
    static constexpr const char* DATA_RES_CHANNEL_FILE = "channel.pkg";
    static constexpr const char* DATA_RES_VERSION_FILE = "version";
    static constexpr const char* DATA_GAME_CONFIG_FILE = "conf.json";
    static constexpr const char* DATA_ASSETS_CONFIG_FILE = "assets.json";
    // The dot is part of the suffix, so it is appended directly: DATA_GAME_CONFIG_FILE plus this
    // gives "conf.json.7z".
    static constexpr const char* COMPRESS_FILE_SUFFIX = ".7z";
    // The development server of the default run.
    static constexpr const char* DEFAULT_SERVER_IP = "127.0.0.1:7005";
    // As with the other const char* constants, == between two pointers compares addresses, not
    // characters. Put a std::string or std::string_view on one side when comparing texts.
    static constexpr const char* PD_PAINT_SHADER_NAME = "Tank/Paint";
    // {0} is a placeholder for the user's id and must be filled before the request; id 42 turns
    // the path into "/42/picture". The query part stays fixed and asks for the normal size.
    static constexpr const char* PLATFORM_PICTURE_FACEBOOK =
        "https://graph.facebook.com/{0}/picture?type=normal";

    // Files and paths
    static constexpr const char* DATA_MANIFEST_FILE = "manifests";
    static constexpr const char* MSC_LOGIN_INFO_NAME = "molvenix.acc";
    // {0} takes the panel name: "Shop" gives "Prefab/UI/Panel/Shop", the same path that
    // RES_LOCAL_KEY_UI yields by plain appending. If the folder moves, both constants must change
    // together.
    static constexpr const char* MSC_UI_PANEL_PATH = "Prefab/UI/Panel/{0}";
    // Matching is case-sensitive, including the capital K, so compare against this constant rather
    // than a retyped text.
    static constexpr const char* MSC_UNKNOW_FLAG = "UnKnow";
    // This and the next three texts end with a slash, so a resource name is appended without
    // adding another one.
    static constexpr const char* RES_LOCAL_KEY_UI_WIDGET = "Prefab/UI/Widget/";
    static constexpr const char* RES_LOCAL_KEY_UI = "Prefab/UI/Panel/";
    static constexpr const char* RES_LOCAL_KEY_UI_CACHE_OBJ = "Prefab/UI/CacheObj/";
    static constexpr const char* RES_KEY_LOCAL_UI_BASE = "UI/";
    // Times, counts and rates
    static constexpr int RES_RELEASE_DELAY_TIME = 30;
    // Independent of CONNECT_ATTEMPT_COUNT: this one is a time and the next a number of tries, so
    // raising either can lengthen the total wait.
    static constexpr int CONNECT_TIMEOUT = 30;
    static constexpr int CONNECT_ATTEMPT_COUNT = 2;
    // The 64-bit type makes arithmetic with this value 64-bit too. Multiplied by 3000000 it gives
    // 3000000000, which would not fit in a 32-bit int.
    static constexpr std::int64_t CHECK_MSG_TIMEOUT_INTERVAL = 1000;
    static constexpr int TEAM_WAIT_MORE_LONG_TIME = 5000;
    static constexpr float UI_LOGO_WAIT_TIME = 1.0f;
    static constexpr float PVP_MES_ANIMA_TIME = 2.5f;
    static constexpr float BUTTON_LONG_TIME_PRESS_STARY = 1.0f;
    static constexpr float BUTTON_LONG_TIME_PRESS_INTERVAL = 0.1f;
    // Repeated steps do not land exactly on 1: starting from zero, 33 steps give about 0.99 and
    // the next about 1.02. A caller with an upper limit of 1 has to clamp the result.
    static constexpr float AUDIOSOUND_STEP = 0.03f;
    static constexpr float TankMoveSyncRate = 0.1f;
    static constexpr int VipChangeIconLevel = 4;
    static constexpr int BAG_MAX_QUANTITY = 20;
    static constexpr int TUT_UI_MASK_DEPTH = 200;
    // One above TUT_UI_MASK_DEPTH, which keeps the two depths distinct and ordered. When either is
    // changed, keep the target the larger of the pair.
    static constexpr int TUT_UI_TARGET_DEPTH = 201;
    // Connection states
    static constexpr int CONNECT_STATE_UNCONNECT = 0;
    // States 0 to 4 are plain integers rather than an enum, so the compiler does not warn when a
    // switch misses one. A new state also needs an entry in SERVER_CONNECT_STATE_TO_STRING if it
    // is to have a text.
    static constexpr int CONNECT_STATE_CONNECTING = 1;
    static constexpr int CONNECT_STATE_CONNECTED = 2;
    static constexpr int CONNECT_STATE_DISCONNECTING = 3;
    static constexpr int CONNECT_STATE_DISONNECTED = 4;
    // Continues the numbering of the connection states although its prefix differs. The value 5 is
    // therefore taken, and a further state should start at 6 to stay distinct.
    static constexpr int LOGIN_TICK_DISONNECTED = 5;
    // Log colour
    static constexpr const char* LOG_COLOR_ERROR = "red";
    // Currencies
    static constexpr const char* ECC_TYPE_COIN = "dollar";
    // The same text stands behind RWD_TYPE_DD, ROOM_TRIGGER_NOTICE_GOLD and
    // DAT_KEY_SCENE_COSTTYPE_DD. Changing it in one place would make comparisons between those
    // groups fail.
    static constexpr const char* ECC_TYPE_DD = "crystal";
    static constexpr const char* ECC_TYPE_MEDAL = "medal";
    static constexpr const char* ECC_TYPE_CHESTKEY = "chestkey";
    static constexpr const char* ECC_TYPE_SCORE = "score";
    static constexpr const char* RWD_TYPE_DD = "crystal";
    // Purchase kinds are numbers, whereas the currencies above are texts, and the two need an
    // explicit mapping: DD is "crystal" as a currency but 1 here, and COIN is "dollar" but 3.
    static constexpr int ECC_BUY_TYPE_DD = 1;
    static constexpr int ECC_BUY_TYPE_COUPON = 2;
    static constexpr int ECC_BUY_TYPE_COIN = 3;
    // Keys of a server change set
    static constexpr const char* SPECIAL_KEY_ITEM = "item";
    // Several of these keys repeat texts of the DAT_KEY_ group, such as "quest" and "driver". Use
    // the constant of the group being read, so that a change to one set of names does not silently
    // alter the other.
    static constexpr const char* SPECIAL_KEY_USER = "user";
    static constexpr const char* SPECIAL_KEY_EQUIP = "equip";
    static constexpr const char* SPECIAL_KEY_SKIN = "skin";
    static constexpr const char* SPECIAL_KEY_ACCESSORY = "accessory";
    static constexpr const char* SPECIAL_KEY_DRIVER = "driver";
    static constexpr const char* SPECIAL_KEY_QUEST = "quest";
    static constexpr const char* SPECIAL_KEY_ACTIVE = "active";
    static constexpr const char* SPECIAL_KEY_MAIL = "mail";
    static constexpr const char* SPECIAL_KEY_ULEGION = "ulegion";
    static constexpr const char* SPECIAL_KEY_RELATION = "relation";
    static constexpr const char* SPECIAL_KEY_CHEST = "chest";
    // Configuration-table keys
    static constexpr const char* CFG_KEY_BIND_REWAED = "binding.reward";
    // The dots belong to the key itself: "time.buy.cost" is one complete text, not three nested
    // lookups.
    static constexpr const char* CFG_KEY_TIME_BUY_COST = "time.buy.cost";
    static constexpr const char* CFG_KEY_DD_TO_COIN_BUY = "percrystal.todollar.whenbuy";
    // The VIP_LIMIT_TYPE_ texts all begin with "vip.", unlike the CFG_KEY_ ones above. The rest of
    // the text does not follow the constant's name (CANLVUPCOUNT is "vip.part.lvup"), so a key
    // cannot be built from the name.
    static constexpr const char* VIP_LIMIT_TYPE_ADDPOWER = "vip.power.addlimit";
    static constexpr const char* VIP_LIMIT_TYPE_BUYPOWER = "vip.power.buylimit";
    static constexpr const char* VIP_LIMIT_TYPE_RELIVENUM = "vip.relive.num";
    static constexpr const char* VIP_LIMIT_TYPE_CANLVUPCOUNT = "vip.part.lvup";
    static constexpr const char* VIP_LIMIT_TYPE_EXPADD = "vip.user.expadd";
    static constexpr const char* VIP_LIMIT_TYPE_POWERTIMEREDUCE = "vip.power.reget";
    static constexpr const char* VIP_LIMIT_TYPE_DOLLARADD = "vip.user.dollaradd";
    static constexpr const char* VIP_LIMIT_TYPE_CHESTKEYNUM = "vip.chestkey.num";
    static constexpr const char* VIP_LIMIT_TYPE_BUYLIMIT_FREECOUNT = "vip.buylimit.free";
    static constexpr const char* VIP_LIMIT_TYPE_SPEEDUP_FREE_TIME = "vip.speedup.free";
    // Entities and tank parts
    static constexpr const char* ENTITY_TYPE_TANK = "tank";
    // Contains "tank" as a substring, so entity types must be compared in full. A search for
    // ENTITY_TYPE_TANK inside the text would also accept this one.
    static constexpr const char* ENTITY_TYPE_TANK_AI = "aitank";
    static constexpr const char* ENTITY_TYPE_NPC = "npc";
    static constexpr const char* ENTITY_TYPE_SCENE_TRIGGER = "scenetrigger";
    static constexpr const char* TANK_EQUIP_CHASSIS = "chassis";
    static constexpr const char* TANK_EQUIP_TURRET = "turret";
    static constexpr const char* TANK_EQUIP_PAINT = "paint";
    // A bare property name, not a text key. The displayed speed label uses TNK_PPT_SPEED, whose
    // text is "ui_property_maxspeed".
    static constexpr const char* TNK_PROPERTY_SPEED = "speed";
    // Numeric part ids, in contrast to the texts of the TANK_EQUIP_ constants.
    // ITM_TYPE_TO_PD_PART_ID has integer values of this kind, so changing a number here must be
    // matched in that table.
    static constexpr int PD_PART_TURRET = 1;
    static constexpr int PD_PART_CHASSIS = 2;
    static constexpr int PD_PART_COATING = 3;
    // Lies far outside the run 1 to 3 of the tank parts. An array indexed by part id and sized for
    // those three would be overrun by 101.
    static constexpr int PD_PART_NPC_BODY = 101;
    // Text keys of tank properties
    static constexpr const char* TNK_PPT_ARMOR = "ui_property_arm";
    // This key and the next three start with "ui_accessory_property_", while the rest of the group
    // uses "ui_property_". A key therefore cannot be formed by adding one common prefix to a
    // property name.
    static constexpr const char* TNK_PPT_FARMOR = "ui_accessory_property_farm";
    static constexpr const char* TNK_PPT_BARMOR = "ui_accessory_property_barm";
    static constexpr const char* TNK_PPT_SARMOR = "ui_accessory_property_sarm";
    static constexpr const char* TNK_PPT_ACCELSPEED = "ui_accessory_property_accelspeed";
    static constexpr const char* TNK_PPT_HP = "ui_property_hp";
    static constexpr const char* TNK_PPT_DPS = "ui_property_dps";
    static constexpr const char* TNK_PPT_ATK = "ui_property_atk";
    static constexpr const char* TNK_PPT_FIRERATE = "ui_property_firerate";
    static constexpr const char* TNK_PPT_FIRERANGE = "ui_property_range";
    static constexpr const char* TNK_PPT_SPEED = "ui_property_maxspeed";
    static constexpr const char* TNK_PPT_TURRETROTATION = "ui_property_turretrotation";
    static constexpr const char* TNK_PPT_CHASSISROTATION = "ui_property_chassisrotation";
    static constexpr const char* TNK_PPT_FIGHT = "ui_property_fight";
    static constexpr const char* TNK_PPT_BREAKARMOR = "ui_property_breakarmor";
    static constexpr const char* TNK_PPT_FLYVELOCITY = "ui_property_flyvelocity";
    static constexpr const char* TNK_PPT_ONCEBULLET = "ui_property_onebullet";
    static constexpr const char* TNK_PPT_RELOADCLIP = "ui_property_reloadclip";
    static constexpr const char* TNK_PPT_CLIPCOUNT = "ui_property_clipcount";
    static constexpr const char* TNK_PPT_MAXBULLETCOUNT = "ui_property_maxbulletcount";
    static constexpr const char* TNK_PPT_ATTACKRADIUS = "ui_property_attackradius";
    static constexpr const char* TNK_PPT_ATTACKANGEL = "ui_property_attackangle";
    static constexpr const char* TNK_PPT_LOCKOPTIME = "ui_property_lockoptime";
    static constexpr const char* TNK_PPT_VIEW = "ui_property_view";
    static constexpr const char* TNK_PPT_CRITICALHARM = "ui_property_criticalharm";
    static constexpr const char* TNK_PPT_ATTACKDAMP = "ui_property_attackdamp";
    static constexpr const char* TNK_PPT_ATTACKADIUSDAMP = "ui_property_attackradiusdamp";
    // The divisors are float so that dividing an integer property keeps its fraction: 90000 /
    // 60000.0f is 1.5, where integer division would give 1.
    static constexpr float TNK_PPT_DIVISORS_FIRERATE = 60000.0f;
    static constexpr float TNK_PPT_DIVISORS_SPEED = 36.0f;
    static constexpr float TNK_PPT_DIVISORS_RELOADCLIP = 60.0f;
    // Dividing by 1 leaves the number unchanged but still turns an integer into a float, so this
    // property can go through the same calculation as the others.
    static constexpr float TNK_PPT_DIVISORS_CHASSISROTATION = 1.0f;
    // AI state-machine conditions, each equal to its own name
    static constexpr const char* FSM_CONDITION_HP = "FSM_CONDITION_HP";
    static constexpr const char* FSM_CONDITION_DEAD = "FSM_CONDITION_DEAD";
    static constexpr const char* FSM_CONDITION_DISTANCE = "FSM_CONDITION_DISTANCE";
    static constexpr const char* FSM_CONDITION_BEHIT = "FSM_CONDITION_BEHIT";
    static constexpr const char* FSM_CONDITION_TARGET_DEAD = "FSM_CONDITION_TARGET_DEAD";
    static constexpr const char* FSM_CONDITION_TARGET_LEAVE = "FSM_CONDITION_TARGET_LEAVE";
    // A trigger id rather than a condition, though it follows the same rule of text equal to name.
    // Keep that rule when adding entries, because a mismatch between name and text would be hard
    // to notice.
    static constexpr const char* FSM_TRIGGER_ID_SPAWN = "FSM_TRIGGER_ID_SPAWN";
    // Buff effect keys, each its name without the prefix
    static constexpr const char* BUFF_EFFECT_KEY_SHOCK = "SHOCK";
    static constexpr const char* BUFF_EFFECT_KEY_BURN = "BURN";
    static constexpr const char* BUFF_EFFECT_KEY_PROTECT = "PROTECT";
    // The underscore is kept in the text, so the key is "ADD_ATK" and not "ATK". Only the
    // BUFF_EFFECT_KEY_ part is dropped.
    static constexpr const char* BUFF_EFFECT_KEY_ADD_ATK = "ADD_ATK";
    static constexpr const char* BUFF_EFFECT_KEY_ADD_HARM = "ADD_HARM";
    static constexpr const char* BUFF_EFFECT_KEY_ADD_ARM = "ADD_ARM";
    static constexpr const char* BUFF_EFFECT_KEY_ADD_SPD = "ADD_SPD";
    static constexpr const char* BUFF_EFFECT_KEY_ADD_EXP = "ADD_EXP";
    static constexpr const char* BUFF_EFFECT_KEY_ADD_DD = "ADD_DD";
    static constexpr const char* BUFF_EFFECT_KEY_ADD_DOLLAR = "ADD_DOLLAR";
    static constexpr const char* BUFF_EFFECT_KEY_ADD_BUYDD = "ADD_BUYDD";
    static constexpr const char* BUFF_EFFECT_KEY_ADD_FR = "ADD_FR";
    static constexpr const char* BUFF_EFFECT_KEY_ADD_FS = "ADD_FS";
    static constexpr const char* BUFF_EFFECT_KEY_ADD_TT = "ADD_TT";
    static constexpr const char* BUFF_EFFECT_KEY_ADD_AHP = "ADD_AHP";
    static constexpr const char* BUFF_EFFECT_KEY_ADD_SF = "ADD_SF";
    static constexpr const char* BUFF_EFFECT_KEY_STEALTH = "STEALTH";
    static constexpr const char* BUFF_EFFECT_KEY_ADD_SCORE = "ADD_SCORE";
    // Notice-point kinds
    static constexpr int IDB_TYPE_ITEM = 1;
    // The kinds run from 1 to 12 without gaps and leave 0 free. An array indexed directly by kind
    // therefore needs 13 elements, not 12.
    static constexpr int IDB_TYPE_QUEST = 2;
    static constexpr int IDB_TYPE_STORE_OPEN = 3;
    static constexpr int IDB_TYPE_STORE = 4;
    static constexpr int IDB_TYPE_FRIENDS = 5;
    static constexpr int IDB_TYPE_RANK = 6;
    static constexpr int IDB_TYPE_MAIL = 7;
    static constexpr int IDB_TYPE_CARNIVAL = 8;
    static constexpr int IDB_TYPE_EXCHANGE_COIN = 9;
    static constexpr int IDB_TYPE_EXCHANGE_JEWEL = 10;
    static constexpr int IDB_TYPE_ACHIEVE = 11;
    static constexpr int IDB_TYPE_SHARE_LOG = 12;
    // Resource keys (bundle or folder names)
    static constexpr const char* RES_KEY_AUDIO_BATTLE = "sound_battle";
    // Entries in this group come in two forms. Most are bare names like this one, while those
    // starting with "UI/Icon/" are path prefixes, so check the form before joining a file name.
    static constexpr const char* RES_KEY_AUDIO_UI = "sound_ui";
    static constexpr const char* RES_KEY_UI_FLAGS = "flags";
    static constexpr const char* RES_KEY_UI_ICON_DRIVER = "icon_driver";
    static constexpr const char* RES_KEY_UI_ICON_ACCESSORY = "icon_accessory";
    static constexpr const char* RES_KEY_UI_ICON_ACTIVE = "icon_active";
    static constexpr const char* RES_KEY_UI_ICON_BUFF = "icon_buff";
    static constexpr const char* RES_KEY_UI_ICON_SCORE = "icon_score";
    static constexpr const char* RES_KEY_UI_ICON_LEGIONLV = "icon_legionlv";
    static constexpr const char* RES_KEY_UI_ICON_SKIN = "icon_skin";
    static constexpr const char* RES_KEY_UI_ICON_LEGION = "icon_legion";
    static constexpr const char* RES_KEY_UI_ICON_MILITARY = "icon_military";
    static constexpr const char* RES_KEY_UI_ICON_IAP = "icon_iap";
    // The bare name of the item icons; RES_KEY_UI_ICON_ITEM is the path form of the same name,
    // "UI/Icon/icon_item/". Swapping them gives either a missing folder or a missing slash.
    static constexpr const char* RES_KEY_UI_ICON = "icon_item";
    static constexpr const char* RES_KEY_UI_ICON_COLLECT = "icon_collect";
    static constexpr const char* RES_KEY_UI_ICON_LOADING = "icon_loading";
    static constexpr const char* RES_KEY_UI_ICON_ITEM = "UI/Icon/icon_item/";
    static constexpr const char* RES_KEY_UI_ICON_MOD = "icon_mod";
    static constexpr const char* RES_KEY_UI_ICON_VIP = "UI/Icon/icon_vip/";
    static constexpr const char* RES_KEY_UI_ICON_STAR = "UI/Icon/icon_star/";
    static constexpr const char* RES_KEY_UI_ICON_ACHIEVE = "UI/Icon/icon_achieve/";
    static constexpr const char* RES_KEY_UI_PLATFORM = "platform";
    static constexpr const char* RES_KEY_UI_RANK = "rank";
    static constexpr const char* RES_KEY_UI_KILL = "kill";
    static constexpr const char* RES_KEY_UI_PORTRAIT = "portrait";
    static constexpr const char* RES_KEY_PAINTS = "paints";
    static constexpr const char* RES_KEY_TUTORIAL = "tutorial";
    static constexpr const char* RES_KEY_TANK_HIDE_MAT = "tankhidematerial";
    static constexpr const char* RES_KEY_ACCESSORY = "accessory";
    // Scene-object tags
    static constexpr const char* TAG_EDITOR_MODEL = "EditorOnly";
    // Tags are matched as exact text, so case counts: "Scene" here and DAT_KEY_SCENE's "scene" are
    // different strings.
    static constexpr const char* TAG_SCENE_ROOT = "Scene";
    static constexpr const char* TAG_PLAYER = "Player";
    static constexpr const char* TAG_AVT_POINT = "AvatarPoint";
    static constexpr const char* TAG_UI_ROOT = "UIRoot";
    static constexpr const char* TAG_MAIN_CAMERA = "MainCamera";
    static constexpr const char* TAG_UI_CAMERA = "UICamera";
    static constexpr const char* TAG_AVATAR = "Avatar";
    static constexpr const char* TAG_STICKER = "Sticker";
    // Layers
    static constexpr int LAYER_DEFAULT = 0;
    // The small numbers in this group are layer indexes, not masks. To test a layer against a
    // mask, shift first: LAYER_PLAYER is 9, so its bit is 1 << 9 = 512.
    static constexpr int LAYER_IGNORE_RAYCAST = 2;
    static constexpr int LAYER_UI = 5;
    static constexpr int LAYER_GROUND = 8;
    static constexpr int LAYER_PLAYER = 9;
    static constexpr int LAYER_AIPLAYER = 13;
    static constexpr int LAYER_AVATAR = 14;
    static constexpr int LAYER_BUILDING = 15;
    static constexpr int LAYER_UI_HIDE = 16;
    // Negative masks select everything except the layers whose bits are clear. Inverting -65569
    // gives 65568 = 65536 + 32, bits 16 and 5, so this one leaves out LAYER_UI_HIDE and LAYER_UI.
    // A newly added layer is included unless its bit is cleared as well.
    static constexpr int LAYER_MASK_BATTLE_CAMERA = -65569;
    // Inverted, this is 66080 = 65536 + 512 + 32: the same exclusions as LAYER_MASK_BATTLE_CAMERA
    // plus bit 9, LAYER_PLAYER.
    static constexpr int LAYER_MASK_BATTLE_CAMERA_SCOPE = -66081;
    // Inverted, this is 516 = 512 + 4, so LAYER_PLAYER and LAYER_IGNORE_RAYCAST are left out. The
    // mask covers everything but the player, not the player alone.
    static constexpr int LAYER_MASK_PLAYER = -517;
    // Works like LAYER_MASK_PLAYER for the AI side: the inverse 8196 = 8192 + 4 leaves out
    // LAYER_AIPLAYER and LAYER_IGNORE_RAYCAST.
    static constexpr int LAYER_MASK_AIPLAYER = -8197;
    // A mask despite having no MASK in its name. The inverse 32772 = 32768 + 4 leaves out
    // LAYER_BUILDING and LAYER_IGNORE_RAYCAST.
    static constexpr int LAYER_PLAYER_LOCK = -32773;
    // The inverse 25092 = 16384 + 8192 + 512 + 4 leaves out LAYER_AVATAR, LAYER_AIPLAYER,
    // LAYER_PLAYER and LAYER_IGNORE_RAYCAST.
    static constexpr int LAYER_MASK_CAMERA = -25093;
    // Also a mask, but a positive one that lists what it includes: 57856 = 32768 + 16384 + 8192 +
    // 512, that is LAYER_BUILDING, LAYER_AVATAR, LAYER_AIPLAYER and LAYER_PLAYER. A new layer
    // stays out until its bit is added.
    static constexpr int LAYER_ALLATTACK = 57856;
    // Game-data table keys
    static constexpr const char* DAT_KEY_ITEM = "item";
    static constexpr const char* DAT_KEY_EQUIP = "equip";
    static constexpr const char* DAT_KEY_EQUIP_PART = "equippart";
    static constexpr const char* DAT_KEY_TANK_TREE = "tanktree";
    static constexpr const char* DAT_KEY_SHOP = "shop";
    static constexpr const char* DAT_KEY_QUEST = "quest";
    static constexpr const char* DAT_KEY_ANIMATION = "animation";
    static constexpr const char* DAT_KEY_REWARD = "reward";
    static constexpr const char* DAT_KEY_REWARDBBASE = "rewardbase";
    static constexpr const char* DAT_KEY_CONFING = "config";
    static constexpr const char* DAT_KEY_LEGION = "legion";
    static constexpr const char* DAT_KEY_COINEX = "coinexchange";
    static constexpr const char* DAT_KEY_IAP = "iap";
    static constexpr const char* DAT_KEY_IAP_CHANNEL = "iap_channel";
    // Easily confused with DAT_KEY_ACTIVE below: this text is "action" and that one "active", two
    // different keys.
    static constexpr const char* DAT_KEY_ACT = "action";
    static constexpr const char* DAT_KEY_ACTIVE = "active";
    static constexpr const char* DAT_KEY_DRIVERSKILL = "driverskill";
    static constexpr const char* DAT_KEY_BUFF = "buff";
    static constexpr const char* DAT_KEY_ROOM = "room";
    static constexpr const char* DAT_KEY_EFFECT = "effect";
    static constexpr const char* DAT_KEY_TUTORIAL = "tutorial";
    // Holds a language code rather than a subject name like its neighbours.
    static constexpr const char* DAT_KEY_LOCALIZATION_DEFAULT = "en";
    static constexpr const char* DAT_KEY_GAME_RES = "gameres";
    static constexpr const char* DAT_KEY_PARTICLE = "particle_res";
    static constexpr const char* DAT_KEY_RANK = "rank";
    static constexpr const char* DAT_KEY_SCORE = "score";
    static constexpr const char* DAT_KEY_SCENE = "scene";
    static constexpr const char* DAT_KEY_MAX = "max";
    // The text is "building", so this key does not match ENTITY_TYPE_NPC, which is "npc". Go by
    // the text when looking for the data behind it.
    static constexpr const char* DAT_KEY_NPC = "building";
    static constexpr const char* DAT_KEY_SKILL = "skill";
    static constexpr const char* DAT_KEY_SKIN = "skin";
    static constexpr const char* DAT_KEY_COLLECT = "collect";
    static constexpr const char* DAT_KEY_CAPTURE = "capture";
    static constexpr const char* DAT_KEY_DRIVER = "driver";
    static constexpr const char* DAT_KEY_ACCESSORY = "accessory";
    static constexpr const char* DAT_KEY_PVE_NPC = "pvenpc";
    static constexpr const char* DAT_KEY_PVE_SCENE = "pvescene";
    static constexpr const char* DAT_KEY_BUYLIMIT = "buylimit";
    static constexpr const char* DAT_KEY_CHARREPORT = "chatreport";
    static constexpr const char* DAT_KEY_WINDOW = "window";
    static constexpr const char* DAT_KEY_MILITARY = "military";
    static constexpr const char* DAT_KEY_AD = "ad";
    // Same text as DAT_KEY_TANK_TREE, so both constants lead to the same key. Change them together
    // or their users will part ways.
    static constexpr const char* DAT_KEY_TANKTREE = "tanktree";
    static constexpr const char* DAT_KEY_ACCESSORYBASE = "accessory_base";
    static constexpr const char* DAT_KEY_ACCESSORYEXTRA = "extrasattr";
    static constexpr const char* DAT_KEY_ACCESSORYSUITE = "accessory_suite";
    static constexpr const char* DAT_KEY_BULLET = "bullet";
    static constexpr const char* DAT_KEY_SCENE_COSTTYPE_POWER = "power";
    static constexpr const char* DAT_KEY_SCENE_COSTTYPE_DD = "crystal";
    static constexpr const char* DAT_KEY_EQUIP_PROPERTY = "property";
    // Legion ranks
    static constexpr int LEGION_JOB_LEGIONHOST = 100;
    // Rank numbers have gaps, so adding one to a rank does not give the next: 8 is followed by 10,
    // then 100. They also do not suit use as array indexes.
    static constexpr int LEGION_JOB_ADJUTANT = 10;
    static constexpr int LEGION_JOB_SECRETARY = 8;
    static constexpr int LEGION_JOB_ELITE = 5;
    static constexpr int LEGION_JOB_PEOPLE = 0;
    // Chat channels form their own number space. The value 100 here is equal to
    // LEGION_JOB_LEGIONHOST only by number, so a channel must not be compared with a rank.
    static constexpr int CHAT_TYPE_WORLD = 100;
    static constexpr int CHAT_TYPE_TEAM = 3;
    static constexpr int CHAT_TYPE_PTP = 1;
    static constexpr int CHAT_TYPE_LEGION = 99;
    // Battle types
    static constexpr const char* BATTLE_TYPE_FREE_ROB_BATLE = "FREE_ROB_BATLE";
    static constexpr const char* BATTLE_TYPE_FREE_BATLE = "FREE_BATLE";
    static constexpr const char* BATTLE_TYPE_TEAM_BATLE = "TEAM_BATLE";
    static constexpr const char* BATTLE_TYPE_TEAM_CAPTURE_BATLE = "TEAM_CAPTURE_BATLE";
    static constexpr const char* BATTLE_TYPE_PK_FREE_BATLE = "PK_FREE_BATLE";
    static constexpr const char* BATTLE_TYPE_TUTORIAL_FB = "TUTORIAL_FB";
    static constexpr const char* BATTLE_TYPE_RANDOM = "random";
    // Up to BATTLE_TYPE_TUTORIAL_FB the text repeats the name without its prefix; from
    // BATTLE_TYPE_RANDOM on that holds only for "PVE". Use the constants instead of deriving the
    // text.
    static constexpr const char* BATTLE_TYPE_TEAM_FREE = "teamfreebattle";
    static constexpr const char* BATTLE_TYPE_FREE = "freebattle";
    static constexpr const char* BATTLE_TYPE_LEGION_BATTLE = "legionteamfreebattle";
    static constexpr const char* BATTLE_TYPE_PVE = "PVE";
    static constexpr const char* BATTLE_TYPE_PVE_SUPPERFREEBATTLE = "superfreebattle";
    // Game frames
    static constexpr const char* GF_LOGIN = "gf_login";
    // Frame names and level keys are separate texts: the garage frame is "gf_garage" while its
    // level is "garage_02". Removing "gf_" does not produce a level key.
    static constexpr const char* GF_GARAGE = "gf_garage";
    static constexpr const char* GF_ENTERGAME = "gf_entergame";
    static constexpr const char* GF_BATTLEPVP = "gf_battlePVP";
    static constexpr const char* GF_BATTLE_FREE = "gf_battleFree";
    static constexpr const char* GF_BATTLE_TEAM_FREE = "gf_battleTeamFree";
    static constexpr const char* GF_BATTLE_TEAM_CAPTURE = "gf_battleTeamCapture";
    static constexpr const char* GF_BATTLE_TEAMFLAG = "gf_battleTeamFlag";
    static constexpr const char* GF_BATTLE_TEAMRES = "gf_battleTeamRes";
    static constexpr const char* GF_BATTLE_COIN = "gf_battleCoin";
    static constexpr const char* GF_BATTLEPVE_BOOS = "gf_battlePVEBoss";
    static constexpr const char* LEVEL_KEY_STARTUP = "Startup";
    static constexpr const char* LEVEL_KEY_LOGIN = "Login";
    static constexpr const char* LEVEL_KEY_LOADING = "LoadLevel";
    static constexpr const char* LEVEL_KEY_GARAGE = "garage_02";
    static constexpr const char* LEVEL_KEY_BATTLEPVP = "scene01";
    static constexpr const char* LEVEL_KEY_RESULTSCENE = "ResultScene";
    // Room
    static constexpr std::int64_t ROOM_USER_TEAM_0 = 0;
    static constexpr std::int64_t ROOM_USER_TEAM_1 = 1;
    static constexpr std::int64_t ROOM_USER_TEAM_2 = 2;
    static constexpr const char* ROOM_TRIGGER_NOTICE_WEAPON = "weapon";
    static constexpr const char* ROOM_TRIGGER_NOTICE_GOLD = "crystal";
    // Item types
    static constexpr const char* ITM_INVALID_ID = "INVALID_ITM";
    static constexpr const char* ITM_INVALID_PREFIX = "ITM_INVALID_PREFIX";
    // The constants share the ITM_TYPE_PD_ prefix, but only some texts contain "pd_": this is
    // "itm_type_coating", whereas the turret is "itm_type_pd_turret". Take the text from the
    // constant, not from a pattern.
    static constexpr const char* ITM_TYPE_PD_COATING = "itm_type_coating";
    static constexpr const char* ITM_TYPE_PD_APPLIQUE = "itm_type_applique";
    static constexpr const char* ITM_TYPE_PD_MATERIAL = "itm_type_material";
    static constexpr const char* ITM_TYPE_PD_UISKIN = "itm_type_uiskin";
    static constexpr const char* ITM_TYPE_PD_COLLECT = "itm_type_collect";
    static constexpr const char* ITM_TYPE_PD_USER_CONSUME = "itm_type_user_consume";
    static constexpr const char* ITM_TYPE_PD_IN_CONSUME = "itm_type_in_consume";
    static constexpr const char* ITM_TYPE_PD_OTHER = "itm_type_other";
    static constexpr const char* ITM_TYPE_PD_GIFTBAG = "itm_type_pd_giftbag";
    static constexpr const char* ITM_TYPE_PD_OUT_CONSUME = "itm_type_out_consume";
    static constexpr const char* ITM_TYPE_PD_TURRET = "itm_type_pd_turret";
    static constexpr const char* ITM_TYPE_PD_CHASSIS = "itm_type_pd_chassis";
    static constexpr const char* ITM_TYPE_PD_DRIVER_EXP = "itm_type_pd_driver_exp";
    static constexpr const char* ITM_TYPE_PD_TEST = "itm_type_pd_test";
    static constexpr const char* ITM_TYPE_PD_DRIVER = "itm_type_pd_driver";
    static constexpr const char* ITM_TYPE_PD_ACCESSORY = "itm_type_pd_accessory";
    // Shop types
    static constexpr const char* SHP_TYPE_DRIVER = "DRIVER";
    static constexpr const char* SHP_TYPE_CONSUME = "CONSUME";
    static constexpr const char* SHP_TYPE_LIMIT = "LIMIT";
    static constexpr const char* SHP_TYPE_BAG = "BAG";
    static constexpr const char* SHP_TYPE_TURRET = "TURRET";
    static constexpr const char* SHP_TYPE_CHASSIS = "CHASSIS";
    static constexpr const char* SHP_TYPE_COATING = "COATING";
    static constexpr const char* SHP_TYPE_SUPERWEAPON = "SUPERWEAPON";
    static constexpr const char* SHP_TYPE_WEAPON = "WEAPON";
    // Window levels
    static constexpr int WINDOW_LEVEL_GAMEMENU = 1;
    // Levels rise from 1 to 35 with unused numbers between them, leaving room for an intermediate
    // level without renumbering the others.
    static constexpr int WINDOW_LEVEL_TIP = 5;
    static constexpr int WINDOW_LEVEL_WINDOW = 15;
    static constexpr int WINDOW_LEVEL_MAX_WINDOW = 25;
    static constexpr int WINDOW_LEVEL_PANEL = 35;
    // Result codes
    static constexpr int RET_NONE = 0;
    // Success is 1 and failure 2, so both are non-zero. Compare with the constant; a plain truth
    // test would accept a failure too.
    static constexpr int RET_SUCCESS = 1;
    static constexpr int RET_FAILURE = 2;
    // In both result families 1 is success and 2 failure, but 0 differs: RET_NONE there,
    // OP_RET_CANNOT here. Codes from 3 up belong to this family alone.
    static constexpr int OP_RET_CANNOT = 0;
    static constexpr int OP_RET_SUCCESS = 1;
    static constexpr int OP_RET_FAILURE = 2;
    static constexpr int OP_RET_ITM_USE_WAIT = 3;
    static constexpr int OP_RET_ITM_USE_SUCCESS = 4;
    static constexpr int OP_RET_ITM_USE_FAILURE = 5;
    static constexpr int OP_RET_ITM_LENGTH_ERROR = 6;
    static constexpr int OP_RET_ITM_CANNOT_FIND = 7;
    static constexpr int OP_RET_ITM_ADD = 8;
    static constexpr int OP_RET_ITM_REMOVE = 9;
    static constexpr int OP_RET_ITM_UPDATE = 10;
    static constexpr int OP_RET_CAPTURE_SAVE = 11;
    static constexpr int OP_RET_LOGIN_REWARD_GOT = 12;
    static constexpr int OP_RET_LOGIN_REWARD_NONE = 13;
    static constexpr int OP_RET_LOGIN_REWARD_GET = 14;
    static constexpr int OP_RET_ITM_UNLOCK = 15;
    // Activities and rankings
    static constexpr const char* ACT_ID_QUESTION = "action_01";
    // The number in the id is padded to two digits, so an id built from a counter needs the zero:
    // "action_2" would not match "action_02".
    static constexpr const char* ACT_ID_ENARGY_H6 = "action_02";
    static constexpr const char* ACT_ID_ENARGY_CAST = "action_03";
    static constexpr const char* ACT_ID_TURNPLATE = "action_04";
    static constexpr const char* ACT_ID_SIGN = "action_05";
    static constexpr const char* ACT_ID_SIGN_CONTINUOUS = "action_06";
    static constexpr const char* RNK_ID_WEEK = "weekkillrecord";
    static constexpr const char* RNK_ID_FRIEND = "friend_weekkillrecord";
    // Platforms
    static constexpr const char* PLATFORM_TYPE_FACEBOOK = "facebook";
    static constexpr const char* PLATFORM_TYPE_GAMECENTER = "gamecenter";
    // Preference keys of the address check
    static constexpr const char* PPF_ADDRESS_USE = "PPF_ADDRESS_USE";
    // Preferences are found by this exact text, so after a change to it a value saved under the
    // old text is no longer found.
    static constexpr const char* PPF_ADDRESS_POSITION_EXIST = "PPF_ADDRESS_POSITION_EXIST";
};

}  // namespace game
