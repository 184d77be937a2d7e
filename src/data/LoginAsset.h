#pragma once
#include <string>
#include <string_view>

namespace game {

// The login-phase texts shipped inside the application ("Lang/lang_login"): one JSON object of
// language code -> (key -> text), read at the first lookup and kept for the life of the process.
class LoginAsset {
public:
    static constexpr std::string_view kAssetName = "Lang/lang_login";

    // The text of `key` in the UI language (else in "en"); the key itself when neither has it.
    static std::string GetLoginPhaseText(std::string_view key);

    // Forgets the loaded texts so that the next lookup reads the file again (tests).
    static void reset();
};

}  // namespace game
