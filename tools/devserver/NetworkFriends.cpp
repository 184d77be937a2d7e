/*
 * Builds the JSON replies for a simulated social network and platform sign-in, with the seed
 * players as the source of friends. networkListing ties a network id to an account in bindings_
 * before listing friends, and platformIdentity keeps the tokens it hands out in platformTokens_,
 * so repeated calls for one account give consistent answers.
 */
#include <boost/json.hpp>

#include "Replies.h"
#include "SocialSeeds.h"
#include "SocialServer.h"

namespace devserver {
namespace {

namespace json = boost::json;

// The friends of the seed players who have not installed the game, one a seed.
constexpr const char* kNonPlayers[] = {"Tove", "Lasse", "Mira", "Jorun"};

json::object networkUser(const std::string& guid, const std::string& name, bool installed) {
    return {{"guid", guid}, {"name", name}, {"pictureUrl", ""}, {"installed", installed}};
}

}  // namespace

std::string SocialServer::networkListing(std::int64_t accountId, const std::string& nickname) {
    const std::string own = seedNetworkId(accountId);
    // The network account is the player's own: bound to him unless another holds it.
    if (const auto bound = bindings_.find(own); bound != bindings_.end() && bound->second != accountId)
        return json::serialize(json::object{{"result", false}});
    // Reached when the id is free or already this account's, so a repeated call just writes the
    // same binding again.
    bindings_[own] = accountId;
    json::array friends;
    for (std::size_t i = 0; i < kSocialSeeds.size(); ++i) {
        const auto& seed = kSocialSeeds[i];
        if (seed.id == accountId) continue;
        friends.push_back(networkUser(seedNetworkId(seed.id), seed.nickname, true));
        // The name follows the seed's place in the full list, wrapping after four: index 5 takes
        // the name at index 1. Skipping the caller's own seed doesn't shift the others.
        friends.push_back(
            networkUser(seedNetworkId(seed.id) + "-friend", kNonPlayers[i % std::size(kNonPlayers)], false));
    }
    return json::serialize(json::object{
        {"result", true}, {"user", networkUser(own, nickname, true)}, {"friends", std::move(friends)}});
}

std::string SocialServer::platformIdentity(std::int64_t accountId, const std::string& nickname) {
    std::string token;
    // The map is keyed by token, so finding an account's token means walking all of it.
    for (const auto& [issued, account] : platformTokens_)
        if (account == accountId) token = issued;
    // The assignment inside the subscript creates the token and registers it in one step, leaving
    // it in the variable for the reply.
    if (token.empty()) platformTokens_[token = randomHex(24)] = accountId;
    const std::string id = "gc-" + std::to_string(accountId);
    return json::serialize(
        json::object{{"result", true}, {"playerId", id}, {"name", nickname}, {"token", token}});
}

}  // namespace devserver
