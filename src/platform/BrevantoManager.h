#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

// The publisher's terms-acceptance state, which the start-up splash waits for, and the publisher's
// hooks for its legal pages and offers view.
class BrevantoManager : public engine::Component {
public:
    static void describe(engine::TypeBuilder<BrevantoManager>& t);

    enum class TERM_VERIFIY_STATE { TVS_NONE = 0, TVS_NOT_MET = 1, TVS_MET = 2, TVS_WAIT = 3 };
    enum class TERM_URL { URL_EULA = 0, URL_TOS = 1, URL_PRIVACYPOLICY = 2 };

    static BrevantoManager* instance;

    void Awake() override;
    void OnDestroy() override;

    TERM_VERIFIY_STATE verificationState = TERM_VERIFIY_STATE::TVS_NONE;
    // The object that carries the publisher's SDK components, set up with the scene.
    engine::Ref<engine::GameObject> sdkHolder;

    static inline bool isInitTerm = false;

    // Once per process: activates the SDK holder and meets the terms; later calls do nothing.
    static void InitTerm();
    static TERM_VERIFIY_STATE isVerificationPass();
    // The publisher's pages and offers view are not part of this client.
    static void PopTermURL(TERM_URL page) {}
    static void ActivateOffersUI(bool show) {}

private:
    void meetTerms();
};

}  // namespace game
