#pragma once
#include <boost/json.hpp>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "core/ObjectCachePool.h"
#include "data/DataAccessor.h"
#include "data/DataQuest.h"
#include "data/TableFixture.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "startup/ComponentTypes.h"
#include "ui/SampleUi.h"

// The sample UI root and game data, every component type, an object pool for list rows and a logged-in
// player of no particular id.
class ScreenWorld : public SampleUiTest {
protected:
    void SetUp() override {
        SampleUiTest::SetUp();
        game::registerComponentTypes(engine::TypeRegistry::global());
        game::DataAccessor::instance().loadDataText(readSampleData());
        world->createObject("Pool")->AddComponent<game::ObjectCachePool>();
        game::Player::instance().user = std::make_shared<game::protocol::User>();
    }
    void TearDown() override {
        if (game::Player* player = game::Player::current()) player->plyLogout();
        SampleUiTest::TearDown();
    }
};

// A quest table from rows that give only the fields a test is about; the others take `defaults`'s.
inline std::shared_ptr<game::DataQuest> questTable(std::string_view rows, std::string_view showtype) {
    boost::json::object defaults = boost::json::parse(R"({"preid":"","nextid":"","lv":1,"name":"n",
        "star":1,"starmax":3,"type":"win","reward":["r_exp"],"desp":"d","icon":"i","order":1,"target":1,
        "gotowindow":"","needshow":1,"special":""})")
                                       .as_object();
    defaults["showtype"] = showtype;
    boost::json::object table = boost::json::parse(rows).as_object();
    for (auto& row : table) {
        auto& fields = row.value().as_object();
        fields["id"] = row.key();
        for (const auto& f : defaults)
            if (!fields.contains(f.key())) fields[f.key()] = f.value();
    }
    auto quests = std::make_shared<game::DataQuest>();
    quests->jsdInit("quest", table);
    return quests;
}
