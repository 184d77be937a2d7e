/*
 * Creates the game-data tables from two fixed key lists, fills them from one JSON document and
 * hands them out by key, cast to their class. A load first replaces every table with an empty one,
 * then routes the top-level members to their tables, and only then lets the tables named in the
 * document finish. Tables are shared pointers, so one fetched before a load stays alive but is no
 * longer the registry's. Factories set by key take the place of the built-in classes and outlast
 * the loads.
 */
#include "data/DataAccessor.h"

#include <algorithm>

#include <fmt/format.h>
#include <boost/json.hpp>

#include "base/Errors.h"
#include "core/ScriptBridge.h"
#include "data/DataAccessory.h"
#include "data/DataAccessoryBase.h"
#include "data/DataAccessoryEquipProperty.h"
#include "data/DataAccessoryExtra.h"
#include "data/DataAccessorySuite.h"
#include "data/DataAction.h"
#include "data/DataActive.h"
#include "data/DataAd.h"
#include "data/DataAnimation.h"
#include "data/DataBuff.h"
#include "data/DataBullet.h"
#include "data/DataCapture.h"
#include "data/DataChatRule.h"
#include "data/DataCoinexchange.h"
#include "data/DataCollect.h"
#include "data/DataConfig.h"
#include "data/DataDriver.h"
#include "data/DataDriverSkill.h"
#include "data/DataEquip.h"
#include "data/DataEquipPart.h"
#include "data/DataIap.h"
#include "data/DataIapChannel.h"
#include "data/DataItem.h"
#include "data/DataLegion.h"
#include "data/DataLimitItem.h"
#include "data/DataMax.h"
#include "data/DataMilitary.h"
#include "data/DataNpc.h"
#include "data/DataParticle.h"
#include "data/DataPveNpc.h"
#include "data/DataPveScene.h"
#include "data/DataQuest.h"
#include "data/DataRank.h"
#include "data/DataRes.h"
#include "data/DataReward.h"
#include "data/DataRewardBase.h"
#include "data/DataRoom.h"
#include "data/DataScene.h"
#include "data/DataScore.h"
#include "data/DataShop.h"
#include "data/DataSkill.h"
#include "data/DataSkin.h"
#include "data/DataTankTree.h"
#include "data/DataTutorial.h"
#include "data/DataWindow.h"
#include "data/JsonRow.h"

namespace json = boost::json;

namespace game {

namespace {

// A view of a literal and a plain function pointer let the lists below be constexpr, so they need
// no set-up at run time.
struct Slot {
    std::string_view key;
    DataAccessor::TablePtr (*make)();
};

// Gives every table class a function of the one signature that Slot stores; T must be
// default-constructible and derive from JsonDataObjBase.
template <class T>
DataAccessor::TablePtr makeTable() {
    return std::make_shared<T>();
}

// The table class of each key.
constexpr Slot kRegistered[] = {
    {"item", &makeTable<DataItem>},
    {"equip", &makeTable<DataEquip>},
    {"equippart", &makeTable<DataEquipPart>},
    {"tanktree", &makeTable<DataTankTree>},
    {"shop", &makeTable<DataShop>},
    {"config", &makeTable<DataConfig>},
    {"buff", &makeTable<DataBuff>},
    {"bullet", &makeTable<DataBullet>},
    {"room", &makeTable<DataRoom>},
    {"rank", &makeTable<DataRank>},
    {"scene", &makeTable<DataScene>},
    {"reward", &makeTable<DataReward>},
    {"rewardbase", &makeTable<DataRewardBase>},
    {"iap", &makeTable<DataIap>},
    {"iap_channel", &makeTable<DataIapChannel>},
    {"max", &makeTable<DataMax>},
    {"building", &makeTable<DataNpc>},
    {"skill", &makeTable<DataSkill>},
    {"score", &makeTable<DataScore>},
    {"driver", &makeTable<DataDriver>},
    {"tutorial", &makeTable<DataTutorial>},
    {"pvenpc", &makeTable<DataPveNpc>},
    {"quest", &makeTable<DataQuest>},
    {"pvescene", &makeTable<DataPveScene>},
    {"active", &makeTable<DataActive>},
    {"driverskill", &makeTable<DataDriverSkill>},
    {"buylimit", &makeTable<DataLimitItem>},
    {"chatreport", &makeTable<DataChatRule>},
    {"window", &makeTable<DataWindow>},
    {"military", &makeTable<DataMilitary>},
    {"legion", &makeTable<DataLegion>},
    {"skin", &makeTable<DataSkin>},
    {"capture", &makeTable<DataCapture>},
    {"collect", &makeTable<DataCollect>},
    {"ad", &makeTable<DataAd>},
    {"accessory_base", &makeTable<DataAccessoryBase>},
    {"extrasattr", &makeTable<DataAccessoryExtra>},
    {"accessory_suite", &makeTable<DataAccessorySuite>},
    {"property", &makeTable<DataAccessoryEquipProperty>},
};

// Tables that typed getters hand out although their keys are not among the registered ones. They are
// filled from the document like the others, so those getters answer instead of always failing.
constexpr Slot kAdditional[] = {
    {"animation", &makeTable<DataAnimation>},       {"particle_res", &makeTable<DataParticle>},
    {"coinexchange", &makeTable<DataCoinexchange>}, {"action", &makeTable<DataAction>},
    {"accessory", &makeTable<DataAccessory>},
};

// N is deduced from the array, so a list can grow without a separate count. The views point at the
// literals and stay valid for the whole run.
template <std::size_t N>
std::vector<std::string_view> keysOf(const Slot (&slots)[N]) {
    std::vector<std::string_view> keys;
    for (const auto& s : slots) keys.push_back(s.key);
    return keys;
}

// Null means the key is in neither list. That includes further product keys such as "iap2": a
// document may use them, but they have no slot of their own.
const Slot* findSlot(std::string_view key) {
    for (const auto& s : kRegistered)
        if (s.key == key) return &s;
    for (const auto& s : kAdditional)
        if (s.key == key) return &s;
    return nullptr;
}

// Product keys share the one "iap" table: "iap" and "iap2" both match, while "iap_channel" starts
// the same way but has its own table and must be left out.
bool isProductKey(std::string_view key) {
    return key.starts_with("iap") && key != "iap_channel";
}

}  // namespace

// The resource-path table is made here once; loads rebuild the other tables but leave this one
// alone.
DataAccessor::DataAccessor() : resMaps_(std::make_shared<DataRes>()) {}

DataAccessor::~DataAccessor() = default;

DataAccessor& DataAccessor::instance() {
    static DataAccessor registry;
    return registry;
}

const std::vector<std::string_view>& DataAccessor::registeredKeys() {
    // Built on the first call and never changed after it, so callers may hold on to the reference.
    static const auto keys = keysOf(kRegistered);
    return keys;
}

const std::vector<std::string_view>& DataAccessor::additionalKeys() {
    static const auto keys = keysOf(kAdditional);
    return keys;
}

void DataAccessor::setTableFactory(std::string_view key, TableFactory factory) {
    // Checked before anything is erased, so a refused key leaves the factories as they were.
    if (!findSlot(key)) throw ArgumentError(fmt::format("'{}' is not a game-data table key", key));
    // Erasing first keeps at most one factory per key, so make can stop at its first match. With
    // an empty factory this erasure is all that happens.
    std::erase_if(factories_, [&](const auto& f) { return f.first == key; });
    if (factory) factories_.emplace_back(std::string(key), std::move(factory));
}

// The result of a factory is stored as it comes. If its class is neither the built-in one nor
// derived from it, the key's typed getter raises InvalidOperationError.
DataAccessor::TablePtr DataAccessor::make(std::string_view key, TablePtr (*builtIn)()) const {
    for (const auto& [k, factory] : factories_)
        if (k == key) return factory();
    return builtIn();
}

// Both maps are filled in the order of their key lists. Since factories_ is not cleared, a
// replaced table class is used again at every later load.
void DataAccessor::resInitMap() {
    dataMaps_.clear();
    additionalMaps_.clear();
    dataMaps_.reserve(std::size(kRegistered));
    additionalMaps_.reserve(std::size(kAdditional));
    for (const auto& s : kRegistered) dataMaps_.put(std::string(s.key), make(s.key, s.make));
    for (const auto& s : kAdditional) additionalMaps_.put(std::string(s.key), make(s.key, s.make));
}

namespace {

// A bad row fails the whole load as a load error naming its table, whatever the row's reader raised.
template <class Read>
void asLoadError(std::string_view table, Read&& read) {
    try {
        // An error of the load's own type passes unchanged, keeping its message; other standard
        // exceptions are wrapped once with the table's key in front of their text.
        read();
    } catch (const DataLoadError&) {
        throw;
    } catch (const std::exception& error) {
        throw DataLoadError(fmt::format("game data table '{}': {}", table, error.what()));
    }
}

}  // namespace

void DataAccessor::loadDataText(std::string_view text) {
    // The previous tables go before the text is even parsed, so a load that raises leaves new
    // tables behind, empty or partly filled.
    resInitMap();

    // The parsed document; rows keep values of it in place, so it lives as long as they do. Its first
    // block holds a small document whole (growing from a small block cost the sample load a tenth).
    struct Document {
        // The first block is twice the text, capped at 512 KiB: a text of 100,000 bytes gets
        // 200,000, and one of 262,144 bytes or more gets 524,288. Beyond that the resource adds
        // further blocks itself.
        Document(std::string_view text, json::error_code& ec)
            : buffer(std::min<std::size_t>(text.size() * 2, 512 * 1024)), value(parse(text, ec)) {}
        // The parser's working stack starts in a block of its own, larger than the library's default:
        // a table of a few hundred rows outgrows that, and regrowing it from the heap costs the parse.
        json::value parse(std::string_view text, json::error_code& ec) {
            unsigned char stack[16 * 1024];
            json::parser parser(json::storage_ptr(), json::parse_options(), stack, sizeof stack);
            // Gives the resulting value its own storage: the parsed values land in the document's
            // buffer, while the parser's temporary memory stays out of it.
            parser.reset(json::storage_ptr(&buffer));
            // Expects one complete JSON text, so a cut-off document or trailing characters also
            // set the error code.
            parser.write(text.data(), text.size(), ec);
            // The parser may release a value only after a complete parse. On an error a null value
            // stands in, and the caller goes by the error code.
            return ec ? json::value() : parser.release();
        }
        // Must stay declared before the value: members are built in this order, so the parse can
        // allocate from the buffer, and destroyed in reverse, so the buffer outlives what lies in
        // it.
        json::monotonic_resource buffer;
        json::value value;
    };
    json::error_code ec;
    auto parsed = std::make_shared<Document>(text, ec);
    if (ec) throw DataLoadError(fmt::format("game data is not valid JSON: {}", ec.message()));
    // Shares ownership of the whole Document while pointing at its value, so whoever keeps this
    // pointer keeps the buffer alive too.
    const std::shared_ptr<const json::value> document(parsed, &parsed->value);
    // Valid JSON need not be an object: a text of [] passes the parse and is refused here.
    const json::object* root = document->if_object();
    if (!root) throw DataLoadError("game data is not a JSON object");

    // The scripts get the text only once it has parsed as an object, but before any table is
    // filled; a bad row found later no longer holds it back.
    if (ScriptBridge::available()) ScriptBridge::call("DataAccessor.ParserData", {std::string(text)});

    // Null marks a key without a table. The maps keep ownership, so the plain pointer is good
    // until they are rebuilt.
    auto tableFor = [&](std::string_view key) -> JsonDataObjBase* {
        if (auto t = dataMaps_.find(key)) return t.get();
        if (auto t = additionalMaps_.find(key)) return t.get();
        return nullptr;
    };

    // Values that rows keep go to one buffer per load, released with the last table that holds them.
    struct Keeping {
        // Tied to the scope so that keeping also ends when a row raises halfway. The object lives
        // to the end of the function and thus covers the finishing pass as well.
        explicit Keeping(std::shared_ptr<const json::value> document) {
            JsonRow::beginKeeping(std::move(document));
        }
        ~Keeping() { JsonRow::endKeeping(); }
    } keeping(document);
    for (const auto& member : *root) {
        std::string_view key = member.key();
        // The iap table may be filled several times in one load, once per product key, each time
        // with the member's own key passed along.
        JsonDataObjBase* table = isProductKey(key) ? dataMaps_.find("iap").get() : tableFor(key);
        // Stands before the object check, so an unknown member is skipped whatever its value:
        // "other": 3 is ignored, while "item": 3 raises.
        if (!table) continue;
        const json::object* jsd = member.value().if_object();
        if (!jsd) throw DataLoadError(fmt::format("game data table '{}' is not a JSON object", key));
        asLoadError(key, [&] { table->jsdInit(key, *jsd); });
    }
    // A second pass, so every table has its rows before the first one finishes. Here the key must
    // match exactly: "iap2" finds no table, and the iap table finishes once, for "iap" itself.
    for (const auto& member : *root) {
        if (JsonDataObjBase* table = tableFor(member.key()))
            asLoadError(member.key(), [&] { table->jsdAllFinished(); });
    }
}

// No key is in both lists, so the search order does not affect the result. After a load every
// listed key is found, with an empty table if the document lacked it; before the first load every
// key raises.
DataAccessor::TablePtr DataAccessor::getTable(std::string_view dataKey) const {
    if (auto t = dataMaps_.find(dataKey)) return t;
    if (auto t = additionalMaps_.find(dataKey)) return t;
    throw KeyNotFoundError(fmt::format("no game-data table '{}' is loaded", dataKey));
}

// Unlike getData, raises when the table is of another class, so the getters built on it do not
// return null. The cast needs the complete class, which is why they are defined here and not
// inline in the header.
template <class T>
std::shared_ptr<T> DataAccessor::typed(std::string_view key) const {
    auto table = std::dynamic_pointer_cast<T>(getTable(key));
    if (!table) throw InvalidOperationError(fmt::format("game-data table '{}' is of another class", key));
    return table;
}

// As in all the typed getters, the key and class must agree with the slot lists above. The table
// is looked up at each call; a caller that stores it keeps the old one after the next load.
std::shared_ptr<DataItem> DataAccessor::itmGetData() const {
    return typed<DataItem>("item");
}
std::shared_ptr<DataEquip> DataAccessor::eqpGetData() const {
    return typed<DataEquip>("equip");
}
std::shared_ptr<DataEquipPart> DataAccessor::eqpPartGetData() const {
    return typed<DataEquipPart>("equippart");
}
std::shared_ptr<DataConfig> DataAccessor::configGetData() const {
    return typed<DataConfig>("config");
}
std::shared_ptr<DataBuff> DataAccessor::bufGetData() const {
    return typed<DataBuff>("buff");
}
std::shared_ptr<DataBullet> DataAccessor::bulletGetData() const {
    return typed<DataBullet>("bullet");
}
// Holds what all product keys of the document delivered, not just the member "iap".
std::shared_ptr<DataIap> DataAccessor::iapGetData() const {
    return typed<DataIap>("iap");
}
std::shared_ptr<DataDriver> DataAccessor::driverGetData() const {
    return typed<DataDriver>("driver");
}
std::shared_ptr<DataActive> DataAccessor::activeGetData() const {
    return typed<DataActive>("active");
}
std::shared_ptr<DataDriverSkill> DataAccessor::driverskillGetData() const {
    return typed<DataDriverSkill>("driverskill");
}
std::shared_ptr<DataChatRule> DataAccessor::chatRuleGetData() const {
    return typed<DataChatRule>("chatreport");
}
// Reads the "legion" table, not "config", despite the name.
std::shared_ptr<DataLegion> DataAccessor::configLegionData() const {
    return typed<DataLegion>("legion");
}
std::shared_ptr<DataCollect> DataAccessor::collectGetData() const {
    return typed<DataCollect>("collect");
}
std::shared_ptr<DataAd> DataAccessor::adGetData() const {
    return typed<DataAd>("ad");
}
std::shared_ptr<DataAccessoryBase> DataAccessor::accBaseData() const {
    return typed<DataAccessoryBase>("accessory_base");
}
std::shared_ptr<DataAccessoryExtra> DataAccessor::accExtraData() const {
    return typed<DataAccessoryExtra>("extrasattr");
}
std::shared_ptr<DataAccessorySuite> DataAccessor::accSuiteData() const {
    return typed<DataAccessorySuite>("accessory_suite");
}
std::shared_ptr<DataAccessoryEquipProperty> DataAccessor::accEquipPropertyData() const {
    return typed<DataAccessoryEquipProperty>("property");
}
// This getter and the next three read additional keys, so their tables do not appear in dataMaps.
std::shared_ptr<DataAnimation> DataAccessor::aniGetData() const {
    return typed<DataAnimation>("animation");
}
std::shared_ptr<DataCoinexchange> DataAccessor::coinexchangeGetData() const {
    return typed<DataCoinexchange>("coinexchange");
}
std::shared_ptr<DataAction> DataAccessor::actionGetData() const {
    return typed<DataAction>("action");
}
// "accessory" is a separate table from "accessory_base", which accBaseData returns.
std::shared_ptr<DataAccessory> DataAccessor::accessoryGetData() const {
    return typed<DataAccessory>("accessory");
}

std::shared_ptr<DataShop> DataAccessor::shopGetData() const {
    return typed<DataShop>("shop");
}
std::shared_ptr<DataRoom> DataAccessor::roomGetData() const {
    return typed<DataRoom>("room");
}
std::shared_ptr<DataRank> DataAccessor::rnkGetData() const {
    return typed<DataRank>("rank");
}
std::shared_ptr<DataScene> DataAccessor::sceGetData() const {
    return typed<DataScene>("scene");
}
std::shared_ptr<DataReward> DataAccessor::rwdGetData() const {
    return typed<DataReward>("reward");
}
std::shared_ptr<DataRewardBase> DataAccessor::rwdBaseGetData() const {
    return typed<DataRewardBase>("rewardbase");
}
std::shared_ptr<DataMax> DataAccessor::maxGetData() const {
    return typed<DataMax>("max");
}
// The key is "building", although class and getter speak of npc; "pvenpc" is another table.
std::shared_ptr<DataNpc> DataAccessor::npcGetData() const {
    return typed<DataNpc>("building");
}
std::shared_ptr<DataSkill> DataAccessor::skillGetData() const {
    return typed<DataSkill>("skill");
}
std::shared_ptr<DataScore> DataAccessor::scoGetData() const {
    return typed<DataScore>("score");
}
std::shared_ptr<DataTutorial> DataAccessor::tutGetData() const {
    return typed<DataTutorial>("tutorial");
}
std::shared_ptr<DataPveNpc> DataAccessor::pveNpcGetData() const {
    return typed<DataPveNpc>("pvenpc");
}
std::shared_ptr<DataQuest> DataAccessor::questGetData() const {
    return typed<DataQuest>("quest");
}
std::shared_ptr<DataPveScene> DataAccessor::pveSceneGetData() const {
    return typed<DataPveScene>("pvescene");
}
std::shared_ptr<DataLimitItem> DataAccessor::limititemGetData() const {
    return typed<DataLimitItem>("buylimit");
}
std::shared_ptr<DataWindow> DataAccessor::windowGetData() const {
    return typed<DataWindow>("window");
}
std::shared_ptr<DataMilitary> DataAccessor::mltGetData() const {
    return typed<DataMilitary>("military");
}
std::shared_ptr<DataSkin> DataAccessor::skinGetData() const {
    return typed<DataSkin>("skin");
}
// Also an additional key, so this table is missing from dataMaps too.
std::shared_ptr<DataParticle> DataAccessor::tutGetParticle() const {
    return typed<DataParticle>("particle_res");
}

// Works before the first load, unlike the table getters, because its table exists from
// construction on.
std::optional<std::string> DataAccessor::resGetResPath(std::string_view resKey) const {
    return resMaps_->bufGetPath(resKey);
}

}  // namespace game
