#pragma once
#include <string>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

// One of the previous term's top three in the ranking panel's header.
class RankInItem2 : public ObjectCache {
public:
    engine::Ref<engine::ui::Image> RankInCountryImg;
    engine::Ref<engine::ui::Text> RankInNameTx, RankInScoreTx;

    void objInit(const std::string& key) override;
    void objEnable() override;
    // A country text starting with a digit is a legion emblem, anything else a flag.
    void itemRefresh(const std::string& country, const std::string& name, const std::string& value);

    static void describe(engine::TypeBuilder<RankInItem2>& t);
};

}  // namespace game
