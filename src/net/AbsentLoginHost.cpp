/*
 * Answers these LoginHost calls with a log line and nothing else: the login kind is not stored, no
 * frame changes, and a routine passed in is dropped unstarted.
 */
#include "engine/Debug.h"
#include "net/LoginHost.h"

namespace game {

void AbsentLoginHost::setAutoLoginType(AutoLoginType type) {
    engine::Debug::Log("login kind " + std::to_string(static_cast<int>(type)) + " not stored: no settings");
}

void AbsentLoginHost::loginFinished(bool success) {
    engine::Debug::Log(std::string("login ") + (success ? "succeeded" : "failed") + ": no frames to switch");
}

void AbsentLoginHost::startRoutine(engine::Routine) {
    engine::Debug::Log("routine not started: no game manager");
}

}  // namespace game
