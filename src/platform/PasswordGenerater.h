#pragma once
#include <string>

namespace game {

// Draws passwords for new guest accounts from a cryptographically secure source.
class PasswordGenerater {
public:
    static constexpr const char* pwdKeyList =
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

    PasswordGenerater() = default;
    explicit PasswordGenerater(int length) : pwdLength(length) {}

    // pwdLength characters, each uniform over the 62 of pwdKeyList; empty for a length of 0 or less.
    std::string Generater() const;

    int pwdLength = 10;
};

}  // namespace game
