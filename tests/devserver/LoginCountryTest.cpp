#include "ServerFixture.h"
#include "protocol/account_items/profile.h"
#include "protocol/account_items/user.h"

namespace devserver {
namespace {

using namespace game::protocol;

using LoginCountryTest = ServerFixture;

// The country a client finds for its player (sent in lower case at login) becomes a new account's,
// kept in lower case; a later login's country changes it no more, nor does a code that is no country.
// A rename may keep the player's own code, though no area lists it.
TEST_F(LoginCountryTest, ANewAccountTakesItsLoginsCountryAndKeepsIt) {
    LoopbackPlayer fr, odd, again;
    ASSERT_NO_FATAL_FAILURE(login(fr, "FR"));
    EXPECT_EQ(lastEntry->data()->user()->country(), "fr");
    ASSERT_NO_FATAL_FAILURE(login(odd, "../"));
    EXPECT_EQ(lastEntry->data()->user()->country(), "");
    again.id = fr.id;
    ASSERT_NO_FATAL_FAILURE(enterAs(again, accounts->byId(fr.id)->name, "de"));
    EXPECT_EQ(lastEntry->data()->user()->country(), "fr");

    const auto rename = [&](const std::string& country) {
        ChangeNameRequest request;
        request.set_params(std::make_shared<ChangeNameRequest::Params>());
        request.params()->set_name("Fabrice");
        request.params()->set_country(country);
        again.request(L::Logic, C::MSG_CHANGE_NICKNAME, request);
        const auto reply = await<ChangeNameResponse>(again, C::MSG_CHANGE_NICKNAME);
        return reply && reply->responseBase() ? reply->responseBase()->code() : 0;
    };
    EXPECT_EQ(rename("it"), 2);  // another lower-case code is no area's
    EXPECT_EQ(rename("fr"), 1);
    EXPECT_EQ(stack->states().get(fr.id)->user()->nickname(), "Fabrice");
    EXPECT_EQ(stack->states().get(fr.id)->user()->country(), "fr");
}

}  // namespace
}  // namespace devserver
