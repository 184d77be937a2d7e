/*
 * Declares the activity table: each row becomes an ActiveInfo, and DataActive answers questions
 * about one activity number or about the table as a whole. Rows come in through jsdInit and are
 * held in dataActives, so the lookups need a load first. The small getters read one field straight
 * from a row, while the list and map getters return fresh containers by value. The static button
 * and text readers take a layout object, such as the one in ActiveInfo::component, and use no
 * table.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "data/DDRewardItemData.h"
#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

class JsonRow;

// The static description of one activity number.
struct ActiveInfo {
    explicit ActiveInfo(const JsonRow& row);

    std::string id, name, desp, type, targettype, target, reward;
    std::int32_t num;
    std::string extr;  // the kind's payload as JSON text; empty for none
    std::int32_t showsad;
    std::string window;
    std::int64_t starttime, endtime;
    std::string smallicon, bigicon, bigiconad, changeicon;
    JsonValuePtr component;  // banner layout object; null when the file gives a string
    std::string componentad;
    std::int32_t isonlyclientad;
    std::string onlyclientadtargetmap;
    std::int32_t isshowinadwindow, order, index;
    std::string uitype;
    std::int32_t showtime;
    JsonValuePtr extrJson;  // the payload as parsed; null when `extr` is empty
};

// Reads a "component" value: an object is kept, a string gives none, another kind is a data error.
JsonValuePtr readBannerLayout(const JsonRow& row);

class DataActive : public JsonDataObjBase {
public:
    // Numbers and vectors start at zero, so an entry that is not filled in has no size and all
    // four components of each colour at 0.
    struct buttonInfo {
        std::string buttontextkey;
        glm::vec3 localposition{0.0f};
        std::int32_t btntextsize = 0;
        float buttonwidth = 0, buttonhigh = 0;
        std::string textfont;
        glm::vec4 textcolor{0.0f}, outline{0.0f}, shadow{0.0f};
    };
    struct textInfo {
        std::string textkey;
        glm::vec3 localposition{0.0f};
        std::int32_t textsize = 0;
        float width = 0, high = 0;
        std::string align, font;
        glm::vec4 color{0.0f}, outline{0.0f}, shadow{0.0f};
    };

    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    // Returns a shared pointer, so an unknown number can come back as null, and a row already
    // handed out stays alive while the caller holds it. The single-field getters below use at()
    // and have no such way to report a missing row.
    std::shared_ptr<ActiveInfo> actGetActiveInfo(std::string_view Activeno) const {
        return dataActives.find(Activeno);
    }
    std::vector<std::shared_ptr<ActiveInfo>> actGetAllActiveInfo() const;
    // The reference points into the stored row; copy the text if it must outlast that row.
    const std::string& getActName(std::string_view ActNo) const { return dataActives.at(ActNo).name; }
    const std::string& getActDesp(std::string_view ActNo) const { return dataActives.at(ActNo).desp; }
    std::int64_t getActStart(std::string_view ActNo) const { return dataActives.at(ActNo).starttime; }
    // Gives the end time, not a length: the duration is this value minus getActStart.
    std::int64_t getActLast(std::string_view ActNo) const { return dataActives.at(ActNo).endtime; }
    const std::string& getActType(std::string_view ActNo) const { return dataActives.at(ActNo).type; }
    const std::string& getActTargetType(std::string_view ActNo) const {
        return dataActives.at(ActNo).targettype;
    }
    const std::string& getActTarget(std::string_view ActNo) const { return dataActives.at(ActNo).target; }
    std::int32_t getActNum(std::string_view ActNo) const { return dataActives.at(ActNo).num; }
    const std::string& getActExtr(std::string_view ActNo) const { return dataActives.at(ActNo).extr; }
    // True for exactly 1; a row holding 0 or 2 gives false.
    bool getActshowsad(std::string_view ActNo) const { return dataActives.at(ActNo).showsad == 1; }
    const std::string& getActWindowId(std::string_view ActNo) const { return dataActives.at(ActNo).window; }
    const std::string& getActIcon(std::string_view ActNo, bool isbig) const;
    std::vector<std::string> getActChangeIcon(std::string_view ActNo) const;

    std::vector<std::string> getActRechargeRewardEquipNos() const;
    std::vector<std::string> getActLimitIds() const;
    std::vector<std::string> getActScenceIds() const;
    // Works only from the object passed in, which is null for an activity whose file gives a
    // string as its layout.
    static std::vector<buttonInfo> getActInitButtons(const JsonValuePtr& component);
    static std::vector<textInfo> getActInitTexts(const JsonValuePtr& component);

    // Being a std::map, the result iterates in ascending key order, whatever order the entries
    // were added in.
    std::map<std::int32_t, std::string> getGoldActiveRewards() const;
    std::vector<std::int32_t> getDayOnlineRewardtime() const;
    std::vector<std::pair<std::string, std::vector<float>>> getLettersActive() const;
    std::map<std::int32_t, std::vector<std::string>> getLettersActiveGroup() const;
    std::vector<DDRewardItemData> getConditionReward(std::string_view activeId) const;

private:
    RowMap<ActiveInfo> dataActives{"activity table"};
};

}  // namespace game
