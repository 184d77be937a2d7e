/*
 * Answers a request for one page of a ranking board. The request is checked first, then the board
 * is either the fixed one of the previous term or is built from the users passed in and sorted.
 * The caller's own place is looked up over the whole board while the rows of the requested page
 * are copied out. Terms are weeks starting on Monday at 00:00 UTC.
 */
#include "RankBoards.h"

#include <boost/json.hpp>

#include <algorithm>

#include "DevServer.h"
#include "protocol/account_items/user.h"
#include "protocol/social_activity/social_ranking.h"

namespace devserver {
namespace {

using namespace game::protocol;

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kWeek = 7 * kDay;

struct Entry {
    std::int64_t id;
    std::string name, country;
    std::int32_t lv, vip;
    std::int64_t value;
    std::int32_t time;
    std::int64_t tmp;
};

// The previous term's board as it closed: the same for every caller.
const std::vector<Entry>& previousTerm() {
    // `answer` does not sort this board, so the rows must stand in rank order here: falling value,
    // and the earlier time first where values are equal.
    static const std::vector<Entry> board{
        {800004, "Osk", "us", 30, 5, 3350, 1700000000, 1},
        {800002, "Ketil", "fr", 20, 3, 2410, 1700003600, 2},
        {800001, "Marlo", "de", 12, 1, 2410, 1700007200, 3},
        {800003, "Runa", "se", 8, 0, 980, 1700010800, 4},
    };
    return board;
}

// A type other than the two named here is ranked by `termscore`.
std::int64_t valueOf(const std::string& type, const User& user) {
    if (type == "level") return user.lv();
    if (type == "weekkillrecord") return user.record();
    return user.termscore();
}

}  // namespace

// The moment Monday begins belongs to the new week: 345600 is day 4, (4 + 3) % 7 is 0, so the week
// starts right there and the end is 950400.
std::int64_t RankBoards::termEnd(std::int64_t now) {
    // 1970-01-01 was a Thursday: Mondays fall 4 days after each week's start.
    const std::int64_t monday = now - ((now / kDay + 3) % 7) * kDay - now % kDay;
    return monday + kWeek;
}

// Two types are refused even if the game data lists them. Without a readable list no type is
// known, and `answer` then refuses the request.
bool RankBoards::knownType(const std::string& type) const {
    if (type == "termactive" || type == "legionweek") return false;
    const boost::json::value* list = data_.config("rank.type.list");
    const auto* object = list ? list->if_object() : nullptr;
    const auto* types = object ? object->if_contains("rankTypes") : nullptr;
    if (!types || !types->is_array()) return false;
    for (const auto& row : types->as_array())
        if (const auto* o = row.if_object())
            if (const auto* t = o->if_contains("type"); t && t->is_string() && t->as_string() == type)
                return true;
    return false;
}

std::int32_t RankBoards::answer(const ScoreRankRequest& request, std::int64_t caller,
                                const std::vector<std::shared_ptr<User>>& world,
                                const std::vector<std::shared_ptr<User>>& followed,
                                ScoreRankResponse& response) const {
    const auto& p = request.params();
    if (!p || p->page() < 1 || p->term() < 0 || p->term() > 1 || p->place() < 0 || p->place() > 2)
        return codes::kBadInput;
    const std::string type = p->type().value_or("");
    if (!knownType(type)) return codes::kBadInput;
    std::vector<Entry> board;
    const std::int64_t now = nowSeconds();
    if (p->term() == 1) {
        board = previousTerm();
    } else {
        // Place 0 ranks the world; 1 and 2 both rank the followed users. The previous term's board
        // above depends on neither place nor type.
        for (const auto& user : p->place() == 0 ? world : followed) {
            if (!user) continue;
            // The seeds reached their values at fixed moments; the caller at this term's start.
            const auto reached = static_cast<std::int32_t>(termEnd(now) - kWeek + user->id() % 1000);
            board.push_back({user->id(), user->nickname().value_or(""), user->country().value_or(""),
                             user->lv(), user->vip(), valueOf(type, *user), reached, user->id()});
        }
        // Higher value first, then the earlier time, then the smaller `tmp`, which holds the
        // user's id here, so users with different ids get a fixed order.
        std::stable_sort(board.begin(), board.end(), [](const Entry& a, const Entry& b) {
            if (a.value != b.value) return a.value > b.value;
            if (a.time != b.time) return a.time < b.time;
            return a.tmp < b.tmp;
        });
    }
    const auto size = std::max<std::int64_t>(1, data_.configInt("rank.list.pagesize", 20));
    // Rounds up: 41 entries at 20 a page give 3 pages. An empty board still has 1, so asking for
    // its first page succeeds with no rows.
    const auto pages = std::max<std::int64_t>(1, (static_cast<std::int64_t>(board.size()) + size - 1) / size);
    if (p->page() > pages) return codes::kBadInput;
    auto data = std::make_shared<ScoreRankResponse::Data>();
    data->set_my(0);
    data->set_myvalue("0");
    // Runs over the whole board, since the caller may stand on another page than the one asked
    // for. A caller who is not on the board keeps place 0 and value "0".
    for (std::size_t i = 0; i < board.size(); ++i) {
        const Entry& e = board[i];
        if (e.id == caller) {
            data->set_my(static_cast<std::int32_t>(i + 1));
            data->set_myvalue(std::to_string(e.value));
        }
        // `i` counts from 0 and pages from 1: with 20 a page, index 19 is on page 1 and index 20
        // on page 2.
        if (static_cast<std::int64_t>(i) / size + 1 != p->page()) continue;
        auto row = std::make_shared<Rank>();
        row->set_guid(e.id);
        row->set_name(e.name);
        row->set_lv(e.lv);
        row->set_value(std::to_string(e.value));
        row->set_country(e.country);
        row->set_vip(e.vip);
        row->set_time(e.time);
        row->set_tmp(e.tmp);
        data->rank().push_back(row);
    }
    data->set_totalpage(static_cast<std::int32_t>(pages));
    // The previous term ended where the current one starts, one week before the current end.
    data->set_end(static_cast<std::int32_t>(p->term() == 0 ? termEnd(now) : termEnd(now) - kWeek));
    data->set_type(type);
    data->set_term(p->term());
    data->set_place(p->place());
    data->set_page(p->page());
    response.set_data(data);
    return codes::kOk;
}

}  // namespace devserver
