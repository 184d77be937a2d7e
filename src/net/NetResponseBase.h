#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game::protocol {
class ResponseBase;
class ChangeData;
class DeleteData;
}  // namespace game::protocol

namespace game {

// Hands the shared parts of a logic-server reply to the logged-in state: the server time, the change
// set and the delete set. Stateless.
class NetResponseBase {
public:
    // Keys of parts a caller applies itself.
    using Specials = std::vector<std::string>;

    static void nrbResponseBase(std::int64_t serverTime);
    // The envelope's time; an envelope without one keeps the last server time.
    static void nrbResponseBase(const protocol::ResponseBase& responseBase);
    // Nothing happens for a null set or while no player is logged in.
    static void nrbResponseBaseChange(const protocol::ChangeData* change, const Specials* specials = nullptr);
    static void nrbResponseBasedelet(const protocol::DeleteData* delet, const Specials* specials = nullptr);
    // Shows what the change set gives (the user's new totals, the new items, equipment and skins) in
    // the got-items window; applies nothing, so a handler that also applies calls this first.
    static void nrbGetItems(const protocol::ChangeData& change, std::function<void()> method, bool isTur,
                            const std::optional<std::string>& title, bool isshowexp);
};

}  // namespace game
