#pragma once
#include <functional>
#include <string>

#include "engine/Routine.h"

namespace game {

enum class LoadState;

// The steps both login screens share: their messages, the waits for the login server and the login,
// and the entry into a running battle or the game.
namespace LoginSteps {

constexpr int kConnectTests = 30;
constexpr int kLoginTests = 30;
constexpr double kRoomCheckSeconds = 30;

using Result = std::function<void(bool)>;
using Update = std::function<void()>;

// The modal message with the built-in "ui_retry" button running `retry`; nothing for an empty text.
void showRetry(const std::string& text, std::function<void()> retry, bool updateIfOpen = false);
// The message with the built-in "ui_makesure" button and no action, animated.
void showNotice(const std::string& text);
// The built-in text for a second loader half that ended in `state`.
std::string loaderFailureText(LoadState state);
// What a refused login shows with its retry: the server's reason, else the plain login failure.
std::string refusalText(const std::string& serverReason);

// The version check's verdict before the second loader half: true to go on. A newer client fills the
// bar and opens "UpdateWindow"; a maintenance or unknown code hands the server's text (the built-in
// maintenance text when it has none) to `refuse`.
bool versionAllowsLoading(const std::function<void()>& fullBar,
                          const std::function<void(const std::string&)>& refuse);

// Dials the login server unless connected, its address read anew and its peer made again (a soft
// restart closed it).
void connectLoginServer();

// Tests the login-server connection up to kConnectTests times, a second apart, calling `update` after
// each wait; then `result`.
engine::Routine checkServerConnection(Result result, Update update);
// Waits while the login is under way, up to kLoginTests tests a second apart; a failed wait (other than a
// wrong password) sets the login state back to none. Then `result`.
engine::Routine checkLogin(Result result, Update update);

struct Entry {
    std::function<void(float)> bar;          // a bar write that also moves the flow's progress
    std::function<void(float)> barRun;       // a bar write that leaves it
    std::function<void(bool battle)> phase;  // ENTER_BATTLE or ENTER_GAME shown
    float progress = 0.8f;
};
// After the login: back into a still running battle, else the first battle of a new player or the
// garage (through the start-up's host).
engine::Routine enterGame(Entry entry);

}  // namespace LoginSteps
}  // namespace game
