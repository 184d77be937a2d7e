#pragma once
#include <memory>
#include <string>

namespace game::protocol {
class LoginData;
}

namespace game {

// The device's saved game account: the LoginData record, encoded and then scrambled with the data key
// of the settings. Written through a temporary file and a rename, readable by its owner only.
class AccountFile {
public:
    enum class Status {
        Absent,      // no file: a new guest account follows
        Loaded,      // `data` holds the record
        Unreadable,  // the file is corrupt or not ours; it was moved to `keptAs`
        NoKey,       // the data key is not set: the file is left as it is
    };
    struct ReadResult {
        Status status = Status::Absent;
        std::shared_ptr<protocol::LoginData> data;
        std::string keptAs;
    };

    // "{persistent data folder}/molvenix.acc".
    static std::string defaultPath();

    // Never throws for a bad file: it is reported (logged, without its content) and moved aside so a
    // later save cannot overwrite it.
    static ReadResult read(const std::string& path);
    // Raises GameError when the record cannot be scrambled (no key) or the file cannot be written; the
    // previous file is then left untouched.
    static void write(const std::string& path, const protocol::LoginData& data);
    static bool remove(const std::string& path);
};

}  // namespace game
