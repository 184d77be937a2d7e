#pragma once
#include <string>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

class JsonRow;

// A collectable letter of the letter-collection activity; all fields not trimmed.
struct LettersInfo {
    explicit LettersInfo(const JsonRow& row);

    std::string id;
    std::string show;   // icon in the holder "icon_collect"
    std::string model;  // pickup model in battle
};

class DataCollect : public JsonDataObjBase {
public:
    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    std::shared_ptr<LettersInfo> lettersGet(std::string_view LettersId) const {
        return dataLetters.find(LettersId);
    }
    const std::string& datGetModelPath(std::string_view collectno) const {
        return dataLetters.at(collectno).model;
    }

private:
    RowMap<LettersInfo> dataLetters{"collect table"};
};

}  // namespace game
