/*
 * Sets up the volume settings and passes control on to the login frame. Start goes straight to
 * splashFinished, while showSplash is a coroutine that reaches the same call after its sound, the
 * terms check and a last pause of a second.
 */
#include "screens/startup_login/StartupPanel.h"

#include <algorithm>

#include "base/Services.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "platform/BrevantoManager.h"
#include "resources/ResourceManager.h"
#include "ui/LoadingHost.h"

namespace game {

void StartupPanel::describe(engine::TypeBuilder<StartupPanel>& t) {
    t.inherit<Window>()
        .field("logoObj", &StartupPanel::logoObj)
        .field("AudioLength", &StartupPanel::AudioLength);
}

void StartupPanel::Awake() {
    ResourceManager::Instance();
    // A stored volume (0 too) is the player's; only missing ones start at full.
    for (const char* key : kVolumeKeys)
        if (!engine::PlayerPrefs::HasKey(key)) engine::PlayerPrefs::SetFloat(key, 1.0f);
}

void StartupPanel::Start() {
    splashFinished();
}

// The login frame is requested first, because the panel gives up its own object right after. Code
// that still needs the panel belongs before the Destroy.
void StartupPanel::splashFinished() {
    Services::current().get<LoadingHost>().loadFrame("gf_login");
    engine::Object::Destroy(gameObject());
}

engine::Routine StartupPanel::showSplash() {
    if (auto* image = GetComponent<engine::ui::Image>()) image->setColor({1, 1, 1, 1});
    if (auto* logo = logoObj.get()) logo->SetActive(true);
    if (auto* source = GetComponent<engine::AudioSource>()) {
        source->volume = engine::PlayerPrefs::GetFloat("Audio_BG_Volume", 1.0f);
        source->Play();
        // The splash lasts at least as long as AudioLength already says: with 3, a clip of 5.2 s
        // raises it to 5.2, and a clip of 1.5 s leaves it at 3.
        if (source->clip) AudioLength = std::max(AudioLength, source->clip->length());
    }
    co_await engine::WaitForSeconds{AudioLength};
    BrevantoManager::InitTerm();
    using State = BrevantoManager::TERM_VERIFIY_STATE;
    while (BrevantoManager::isVerificationPass() == State::TVS_NONE) co_await engine::NextFrame{};
    while (BrevantoManager::isVerificationPass() == State::TVS_WAIT) co_await engine::NextFrame{};
    // Only TVS_NOT_MET ends the program. The co_return keeps the routine from running on to
    // splashFinished once Quit has returned.
    if (BrevantoManager::isVerificationPass() == State::TVS_NOT_MET) {
        engine::Application::Quit();
        co_return;
    }
    co_await engine::WaitForSeconds{1.0};
    splashFinished();
}

void StartupPanel::onLoginCallback(bool isSuccess) {
    if (!isSuccess) return;
    StartCoroutine([]() -> engine::Routine { co_await engine::WaitForSeconds{1.0}; }());
}

}  // namespace game
