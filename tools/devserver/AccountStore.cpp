#include "AccountStore.h"

#include <sodium.h>
#include <sys/stat.h>

#include <boost/json.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace devserver {
namespace {

namespace json = boost::json;

}  // namespace

AccountStore::AccountStore(std::string stateDir) : file_(std::move(stateDir) + "/accounts.json") {
    if (sodium_init() < 0) throw std::runtime_error("libsodium does not start");
    std::ifstream in(file_, std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    boost::system::error_code ec;
    const json::value root = json::parse(text.str(), ec);
    if (ec || !root.is_object() || !root.as_object().contains("accounts"))
        throw std::runtime_error(file_ + " is not an account file");
    for (const json::value& entry : root.at("accounts").as_array()) {
        const json::object& o = entry.as_object();
        PlayerAccount account;
        account.id = o.at("id").to_number<std::int64_t>();
        account.name = json::value_to<std::string>(o.at("name"));
        account.nickname = json::value_to<std::string>(o.at("nickname"));
        account.passwordHash = json::value_to<std::string>(o.at("passwordHash"));
        account.deviceId = json::value_to<std::string>(o.at("deviceId"));
        account.named = o.at("named").as_bool();
        // Files written before the currencies were kept start from the defaults.
        if (const auto* v = o.if_contains("exp")) account.exp = v->to_number<std::int64_t>();
        if (const auto* v = o.if_contains("dollar")) account.dollar = v->to_number<std::int64_t>();
        if (const auto* v = o.if_contains("crystal")) account.crystal = v->to_number<std::int64_t>();
        nextId_ = std::max(nextId_, account.id + 1);
        accounts_[account.id] = std::move(account);
    }
}

const PlayerAccount* AccountStore::byName(const std::string& name) const {
    for (const auto& [id, account] : accounts_)
        if (account.name == name) return &account;
    return nullptr;
}

const PlayerAccount* AccountStore::byId(std::int64_t id) const {
    const auto it = accounts_.find(id);
    return it == accounts_.end() ? nullptr : &it->second;
}

const PlayerAccount* AccountStore::unnamedGuest(const std::string& deviceId,
                                                const std::string& password) const {
    for (const auto& [id, account] : accounts_)
        if (!account.named && account.deviceId == deviceId && passwordMatches(account, password))
            return &account;
    return nullptr;
}

const PlayerAccount& AccountStore::createGuest(const std::string& password, const std::string& deviceId) {
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.c_str(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("the password cannot be hashed");
    PlayerAccount account;
    account.id = nextId_++;
    account.name = "guest" + std::to_string(account.id);
    account.nickname = "Guest" + std::to_string(account.id);
    account.passwordHash = hash;
    account.deviceId = deviceId;
    const PlayerAccount& stored = accounts_[account.id] = std::move(account);
    save();
    return stored;
}

void AccountStore::markNamed(std::int64_t id) {
    const auto it = accounts_.find(id);
    if (it == accounts_.end() || it->second.named) return;
    it->second.named = true;
    save();
}

bool AccountStore::change(std::int64_t id, const std::function<void(PlayerAccount&)>& edit) {
    const auto it = accounts_.find(id);
    if (it == accounts_.end()) return false;
    edit(it->second);
    save();
    return true;
}

bool AccountStore::passwordMatches(const PlayerAccount& account, const std::string& password) {
    return crypto_pwhash_str_verify(account.passwordHash.c_str(), password.c_str(), password.size()) == 0;
}

void AccountStore::save() const {
    json::array list;
    for (const auto& [id, a] : accounts_) {
        list.push_back(json::object{{"id", a.id},
                                    {"name", a.name},
                                    {"nickname", a.nickname},
                                    {"passwordHash", a.passwordHash},
                                    {"deviceId", a.deviceId},
                                    {"named", a.named},
                                    {"exp", a.exp},
                                    {"dollar", a.dollar},
                                    {"crystal", a.crystal}});
    }
    const std::string text = json::serialize(json::object{{"accounts", std::move(list)}});
    const std::string temporary = file_ + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write " + temporary);
        ::chmod(temporary.c_str(), S_IRUSR | S_IWUSR);
        out << text;
        if (!out.flush()) throw std::runtime_error("cannot write " + temporary);
    }
    std::filesystem::rename(temporary, file_);
}

}  // namespace devserver
