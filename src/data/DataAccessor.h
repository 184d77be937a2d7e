#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

class DataItem;
class DataEquip;
class DataEquipPart;
class DataConfig;
class DataBuff;
class DataBullet;
class DataIap;
class DataDriver;
class DataActive;
class DataDriverSkill;
class DataChatRule;
class DataLegion;
class DataCollect;
class DataAd;
class DataAccessoryBase;
class DataAccessoryExtra;
class DataAccessorySuite;
class DataAccessoryEquipProperty;
class DataAnimation;
class DataCoinexchange;
class DataAction;
class DataAccessory;
class DataShop;
class DataRoom;
class DataRank;
class DataScene;
class DataReward;
class DataRewardBase;
class DataMax;
class DataNpc;
class DataSkill;
class DataScore;
class DataTutorial;
class DataPveNpc;
class DataQuest;
class DataPveScene;
class DataLimitItem;
class DataWindow;
class DataMilitary;
class DataSkin;
class DataParticle;
class DataRes;

// The registry of the game-data tables: one table per registered top-level key of the data document,
// created anew at each load, filled in document order and handed out by key.
class DataAccessor {
public:
    using TablePtr = std::shared_ptr<JsonDataObjBase>;
    using TableFactory = std::function<TablePtr()>;

    DataAccessor();
    ~DataAccessor();
    static DataAccessor& instance();

    // The 39 registered keys, in the order in which their tables are created.
    static const std::vector<std::string_view>& registeredKeys();
    // Keys whose tables the client also reads; kept apart from the registered ones (see dataMaps).
    static const std::vector<std::string_view>& additionalKeys();

    // Makes `factory` build the table of `key` (a registered or additional key) from the next load on;
    // an empty factory restores the built-in class. An unknown key raises ArgumentError.
    void setTableFactory(std::string_view key, TableFactory factory);

    // Empties the registry and creates an empty table for every key.
    void resInitMap();
    // Loads the game-data document: the text goes to the scripts, then each top-level key to its table
    // in document order, then every table whose key is present finishes. A text that is not a JSON
    // object, a top-level value that is not an object or a bad row raises DataLoadError.
    void loadDataText(std::string_view text);

    // The registered tables by key (no entries before the first load).
    const RowMap<JsonDataObjBase>& dataMaps() const { return dataMaps_; }

    // Strict lookup of a registered or additional key.
    TablePtr getTable(std::string_view dataKey) const;
    // The table of `dataKey` as a T, or null when it is another class; strict in the key.
    template <class T>
    std::shared_ptr<T> getData(std::string_view dataKey) const {
        return std::dynamic_pointer_cast<T>(getTable(dataKey));
    }

    std::shared_ptr<DataItem> itmGetData() const;
    std::shared_ptr<DataEquip> eqpGetData() const;
    std::shared_ptr<DataEquipPart> eqpPartGetData() const;
    std::shared_ptr<DataConfig> configGetData() const;
    std::shared_ptr<DataBuff> bufGetData() const;
    std::shared_ptr<DataBullet> bulletGetData() const;
    std::shared_ptr<DataIap> iapGetData() const;
    std::shared_ptr<DataDriver> driverGetData() const;
    std::shared_ptr<DataActive> activeGetData() const;
    std::shared_ptr<DataDriverSkill> driverskillGetData() const;
    std::shared_ptr<DataChatRule> chatRuleGetData() const;
    std::shared_ptr<DataLegion> configLegionData() const;
    std::shared_ptr<DataCollect> collectGetData() const;
    std::shared_ptr<DataAd> adGetData() const;
    std::shared_ptr<DataAccessoryBase> accBaseData() const;
    std::shared_ptr<DataAccessoryExtra> accExtraData() const;
    std::shared_ptr<DataAccessorySuite> accSuiteData() const;
    std::shared_ptr<DataAccessoryEquipProperty> accEquipPropertyData() const;
    std::shared_ptr<DataAnimation> aniGetData() const;
    std::shared_ptr<DataCoinexchange> coinexchangeGetData() const;
    std::shared_ptr<DataAction> actionGetData() const;
    std::shared_ptr<DataAccessory> accessoryGetData() const;
    std::shared_ptr<DataShop> shopGetData() const;
    std::shared_ptr<DataRoom> roomGetData() const;
    std::shared_ptr<DataRank> rnkGetData() const;
    std::shared_ptr<DataScene> sceGetData() const;
    std::shared_ptr<DataReward> rwdGetData() const;
    std::shared_ptr<DataRewardBase> rwdBaseGetData() const;
    std::shared_ptr<DataMax> maxGetData() const;
    std::shared_ptr<DataNpc> npcGetData() const;
    std::shared_ptr<DataSkill> skillGetData() const;
    std::shared_ptr<DataScore> scoGetData() const;
    std::shared_ptr<DataTutorial> tutGetData() const;
    std::shared_ptr<DataPveNpc> pveNpcGetData() const;
    std::shared_ptr<DataQuest> questGetData() const;
    std::shared_ptr<DataPveScene> pveSceneGetData() const;
    std::shared_ptr<DataLimitItem> limititemGetData() const;
    std::shared_ptr<DataWindow> windowGetData() const;
    std::shared_ptr<DataMilitary> mltGetData() const;
    std::shared_ptr<DataSkin> skinGetData() const;
    std::shared_ptr<DataParticle> tutGetParticle() const;

    // The asset path of a resource key: the key itself, as no document fills the resource-path table;
    // none (and an error log) for a key that would leave the asset folder.
    std::optional<std::string> resGetResPath(std::string_view resKey) const;

private:
    template <class T>
    std::shared_ptr<T> typed(std::string_view key) const;
    TablePtr make(std::string_view key, TablePtr (*builtIn)()) const;

    RowMap<JsonDataObjBase> dataMaps_{"game data"};
    RowMap<JsonDataObjBase> additionalMaps_{"game data"};
    std::vector<std::pair<std::string, TableFactory>> factories_;
    std::shared_ptr<DataRes> resMaps_;
};

}  // namespace game
