/*
 * Follows a worn coating whose time has run out through the window that lists it. The fixture logs
 * in a tank wearing a timed coating with a chosen time left; dueRows decides whether it is listed,
 * and the row's cell offers to renew it or take it off. Both actions send a command and wait, and
 * the tests feed in refusals and a grant to see the wait end and the window close. Waiting
 * purchases and the text dictionary are global, so tests that touch them reset them at the end.
 */
#include "EquipWorld.h"
#include "data/Localization.h"
#include "engine/ui/Text.h"
#include "protocol/account_items/equip_messages.h"
#include "protocol/codec/ProtocolSerializerTable.h"
#include "protocol/codec/change_sets.h"
#include "protocol/codec/commands.h"
#include "screens/garage/EquipOverTimeItem.h"
#include "screens/garage/EquipOverTimeWindow.h"
#include "support/FakeServices.h"
#include "ui/ItemPanel.h"

namespace game {
namespace {

// Reads the server clock once, in seconds, so that the expiry given to a piece and the expiry
// expected in a row come from the same value.
class EquipOverTimeTest : public EquipTest {
protected:
    void SetUp() override {
        EquipTest::SetUp();
        now = Player::current()->plyGetCurSeverTime() / 1000;
    }
    // The worn tank 1005/2005 with its own paint 3006 and the timed coating 3005 expiring `left` from now.
    void wear3005(std::int64_t left) {
        // A negative left gives a coating that has already expired. Paint 3006 is owned but not
        // worn, which makes it available when the coating comes off. A second call in the same
        // test logs in again with another expiry.
        s().eqcLogin({piece("1005", 1, 1), piece("2005", 1, 1), piece("3006", 1, 0),
                      piece("3005", 1, 1, static_cast<int>(now + left))});
    }
    EquipOverTimeWindow* window() { return open<EquipOverTimeWindow>(EquipOverTimeWindow::kName); }
    std::int64_t now = 0;
};

TEST_F(EquipOverTimeTest, AnExpiredWornCoatingIsListedAndOneWithTimeLeftIsNot) {
    wear3005(-3600);
    auto* w = window();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->dataT.size(), 1u);
    // A row pairs the shop number with the expiry in milliseconds, hence the factor of 1000 on a
    // value kept in seconds.
    EXPECT_EQ(w->dataT[0], (std::pair<std::string, std::int64_t>{"s3005", (now - 3600) * 1000}));
    auto* cell = w->OverTimeItems->itemList.at(0)->gameObject()->GetComponent<EquipOverTimeItem>();
    EXPECT_EQ(cell->name->text(), Localization::Get("equip_name_3005"));
    frame();
    EXPECT_EQ(cell->timedes->text(), Localization::Get("ui_item_right_due"));
    EXPECT_TRUE(cell->GetBtn->activeSelf());
    EXPECT_EQ(cell->GetMoneyCount->text(), "300");  // the first price: a day for 300 coins

    wear3005(86400 + 100);  // more than the notice span left
    // dueRows works from the equipment as it is now, so the open window need not be shown again
    // after the second login.
    EXPECT_TRUE(w->dueRows().empty());
}

TEST_F(EquipOverTimeTest, ARenewSendsOneRequestAndTakingOffWearsTheTanksOwnPaint) {
    // 1000 coins cover the 300 asked for a day, so the first press does send a request.
    s().eccHandle.eccUpdate("dollar", 1000, false, 0);
    wear3005(-3600);
    auto* w = window();
    ASSERT_NE(w, nullptr);
    auto* cell = w->OverTimeItems->itemList.at(0)->gameObject()->GetComponent<EquipOverTimeItem>();
    cell->BuyBtnMethod();
    cell->BuyBtnMethod();  // pending: nothing more
    EXPECT_EQ(sentOf(protocol::Commands::MSG_EQUIP_BUY), 1u);
    EXPECT_EQ(s().eccHandle.eccGetValue("dollar"), 1000);
    // Taking off is not held back by the renewal still waiting for its answer.
    cell->EquipDownMethod();
    ASSERT_EQ(sentOf(protocol::Commands::MSG_EQUIP_USE), 1u);
    // The sent bytes are decoded again, because the count alone would not show which piece is put
    // on: it has to be 3006, the tank's own paint.
    const auto wear =
        bytes.last<protocol::WareEquipRequest>(static_cast<int>(protocol::Commands::MSG_EQUIP_USE));
    EXPECT_EQ(wear->params()->equipid(), "e3006");
    EquipCaster::buyEquipInfo.clear();
}

TEST_F(EquipOverTimeTest, ARefusedRenewalOrTakeOffEndsTheWaitAtOnce) {
    auto ui = std::make_shared<fakes::Ui>();
    Services::current().provide<UiService>(ui);
    Localization::Set("en", Localization::Dictionary{{"function_300_3", "You cannot pay for this."},
                                                     {"function_302_5", "A requirement is not met."}});
    s().eccHandle.eccUpdate("dollar", 1000, false, 0);
    wear3005(-3600);
    auto* w = window();
    ASSERT_NE(w, nullptr);
    auto* cell = w->OverTimeItems->itemList.at(0)->gameObject()->GetComponent<EquipOverTimeItem>();
    // One helper answers both commands: the response type follows from the argument, which is
    // taken by value so that it can be filled in here. A refusal leaves the change null.
    const auto answer = [&]<class Response>(Response reply, protocol::Commands cmd, int code,
                                            std::shared_ptr<protocol::ChangeData> change = nullptr) {
        reply.set_responseBase(base(cmd, code));
        reply.responseBase()->set_change(std::move(change));
        reply.responseBase()->set_time(Player::current()->plyGetCurSeverTime());  // the clock stands
        receive(2, cmd, reply);
    };

    cell->BuyBtnMethod();
    EXPECT_TRUE(w->loadingobj->activeSelf());
    answer(protocol::BuyEquipResponse{}, protocol::Commands::MSG_EQUIP_BUY, 3);
    EXPECT_FALSE(w->loadingobj->activeSelf());
    ASSERT_EQ(ui->informs.size(), 1u);
    EXPECT_EQ(ui->informs[0].msgText, "You cannot pay for this.");
    cell->BuyBtnMethod();  // sent again at once
    EXPECT_EQ(sentOf(protocol::Commands::MSG_EQUIP_BUY), 2u);

    // The second renewal is still unanswered at this point; the grant at the end of the test is
    // its answer.
    w->MakeSureBtn();
    EXPECT_TRUE(w->loadingobj->activeSelf());
    answer(protocol::WareEquipResponse{}, protocol::Commands::MSG_EQUIP_USE, 5);
    EXPECT_FALSE(w->loadingobj->activeSelf());
    ASSERT_EQ(ui->informs.size(), 2u);
    EXPECT_EQ(ui->informs[1].msgText, "A requirement is not met.");

    // The renewal granted: nothing is due any more and the window closes.
    auto change = std::make_shared<protocol::ChangeData>();
    // Two days ahead lies beyond the notice span, which a day and 100 seconds already exceeds, so
    // the coating drops off the list.
    change->equip().push_back(piece("3005", 1, 1, static_cast<int>(now + 86400 * 2)));
    answer(protocol::BuyEquipResponse{}, protocol::Commands::MSG_EQUIP_BUY, 1, change);
    EXPECT_EQ(ui->informs.size(), 2u);
    EXPECT_FALSE(UIManager::UIMIsOpened(EquipOverTimeWindow::kName));
    EquipCaster::buyEquipInfo.clear();
    Localization::Set("", Localization::Dictionary{});
}

TEST(EquipRenewTextTest, DurationsReadForeverDaysOrHours) {
    Localization::Set("en", Localization::Dictionary{{"ui_forever", "Forever"},
                                                     {"ui_time_format_d", "{0} days"},
                                                     {"ui_time_format_h", "{0} hours"}});
    EXPECT_EQ(EquipOverTimeItem::durationText(0, true), "Forever");
    // 172800 seconds are 2 × 86400 and read as days; 7200 are 2 × 3600, less than a day, and read
    // as hours. Zero stands for no limit.
    EXPECT_EQ(EquipOverTimeItem::durationText(172800, true), "2 days");
    EXPECT_EQ(EquipOverTimeItem::durationText(7200, true), "2 hours");
    Localization::Set("", Localization::Dictionary{});
}

}  // namespace
}  // namespace game
