/*
 * Puts a guest with working inventory services in front of each test and supplies the tools to
 * feed and observe it. Setup installs the module factory, the network handlers and the sample data
 * before the login runs. Tests then build records, hand them to a handler or play them in as a
 * server reply, and read the outcome from stored state, analytics or an event log.
 */
#pragma once
#include <gtest/gtest.h>

#include "../data/TableFixture.h"
#include "../net/LoginFixture.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "engine/Phone.h"
#include "protocol/account_items/equip.h"
#include "protocol/account_items/item.h"
#include "protocol/codec/change_sets.h"
#include "services/ModuleServices.h"

namespace game {

// A logged-in guest whose Player holds the real module services, over the sample game data.
class InventoryTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        Services::current().provide<PlayerModulesFactory>(std::make_shared<ModuleServicesFactory>());
        ModuleServices::bindHandlers(*net);
        DataAccessor::instance().loadDataText(readSampleData());
        logInAsNewGuest(100001, "guest100001");
        // Drops whatever the login recorded, so that tests can compare exact event counts.
        engine::Phone::main().analytics().reset();
    }
    ModuleServices& s() { return *ModuleServices::current(); }

    // Without an id the record gets "e" plus its number, so two copies of one number need explicit
    // ids to differ.
    static std::shared_ptr<protocol::Equip> equip(const std::string& no, int used,
                                                  const std::string& id = "") {
        auto e = std::make_shared<protocol::Equip>();
        e->set_id(id.empty() ? "e" + no : id);
        e->set_equipno(no);
        e->set_used(used);
        e->set_lefttime(-1);
        return e;
    }
    static std::shared_ptr<protocol::Item> item(const std::string& no, int total) {
        auto i = std::make_shared<protocol::Item>();
        i->set_id("i" + no);
        i->set_itemno(no);
        i->set_total(total);
        return i;
    }
    // The analytics events of that name, in order.
    static std::vector<std::map<std::string, std::string>> analytics(const std::string& name) {
        std::vector<std::map<std::string, std::string>> out;
        for (const auto& e : engine::Phone::main().analytics().events())
            if (e.name == name) out.push_back(e.data);
        return out;
    }
    // A reply of the command with the code and change set, played from the logic peer.
    template <class Response>
    void reply(protocol::Commands cmd, int code, std::shared_ptr<protocol::ChangeData> change, int seq = 0) {
        Response response;
        auto b = base(cmd, code);
        b->set_seq(seq);
        // A null change leaves the field unset, which handlers can tell from an empty change set.
        if (change) b->set_change(std::move(change));
        response.set_responseBase(b);
        receive(2, cmd, response);
    }
};

// Records the arguments of one event while it lives.
template <class... T>
class EventLog {
public:
    // The listener captures this, so a log must stay where it was constructed.
    explicit EventLog(GameEvents event)
        : key_(gameEventKey(event)), callback_([this](T... a) { seen.emplace_back(a...); }) {
        Messenger::AddListener(key_, callback_);
    }
    // Removal needs the same key and callback as the registration, hence both are kept as members.
    ~EventLog() { Messenger::RemoveListener(key_, callback_); }
    std::vector<std::tuple<T...>> seen;

private:
    std::string key_;
    Callback<T...> callback_;
};

}  // namespace game
