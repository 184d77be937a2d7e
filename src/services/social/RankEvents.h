#pragma once

namespace game {

// The key under which a refused ranking request (602, 6027) is announced, after its text was shown:
// the screens waiting for the ranking stop waiting.
inline constexpr const char* kRankRefusedEvent = "SocialCaster.RankRefused";

}  // namespace game
