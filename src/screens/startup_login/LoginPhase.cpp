/*
 * Turns a login phase into the text on screen in two steps: the enumerator's spelling, which then
 * serves as the localization key.
 */
#include "screens/startup_login/LoginPhase.h"

#include "data/Localization.h"

namespace game {

// The strings are lookup keys, so they must stay equal to the keys of the texts when an enumerator
// is renamed.
const char* loginPhaseName(LoginPhase phase) {
    switch (phase) {
        case LoginPhase::DECOMPRESS:
            return "DECOMPRESS";
        case LoginPhase::APP_CHECK_VERSION:
            return "APP_CHECK_VERSION";
        case LoginPhase::APP_RES_LOADING:
            return "APP_RES_LOADING";
        case LoginPhase::CHECK_AND_UPDATE_SUFFIX:
            return "CHECK_AND_UPDATE_SUFFIX";
        case LoginPhase::CONNECT_TO_SERVER:
            return "CONNECT_TO_SERVER";
        case LoginPhase::CONNECT_TO_SERVER_FAILURE:
            return "CONNECT_TO_SERVER_FAILURE";
        case LoginPhase::LOGIN_FAILURE:
            return "LOGIN_FAILURE";
        case LoginPhase::LOGIN:
            return "LOGIN";
        case LoginPhase::ENTER_GAME:
            return "ENTER_GAME";
        case LoginPhase::ENTER_BATTLE:
            return "ENTER_BATTLE";
    }
    // Reached only by a value outside the enumerators, such as one cast from 10. With no default
    // label, compilers can warn about a phase missing above.
    return "";
}

std::string loginPhaseText(LoginPhase phase) {
    return Localization::Get(loginPhaseName(phase), true);
}

}  // namespace game
