#pragma once
#include <string>

namespace game {

// The phases of the login screens; each value's name is the key of its built-in login text.
enum class LoginPhase {
    DECOMPRESS = 0,
    APP_CHECK_VERSION = 1,
    APP_RES_LOADING = 2,
    CHECK_AND_UPDATE_SUFFIX = 3,
    CONNECT_TO_SERVER = 4,
    CONNECT_TO_SERVER_FAILURE = 5,
    LOGIN_FAILURE = 6,
    LOGIN = 7,
    ENTER_GAME = 8,
    ENTER_BATTLE = 9,
};

const char* loginPhaseName(LoginPhase phase);
// The phase's built-in login text.
std::string loginPhaseText(LoginPhase phase);

}  // namespace game
