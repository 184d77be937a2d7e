/*
 * Looks up a score band by id, loads its icon and plays a timed reveal of icon, then name. The
 * icon load and the window's start both lead to the same coroutine, and a flag lets the first
 * successful request win. The coroutine steps alpha and scale itself and switches the name on at
 * its end, so opening the window hides the name first.
 */
#include "screens/results/RankLvupWindow.h"

#include "data/DataAccessor.h"
#include "data/DataScore.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/TankUtils.h"
#include "screens/garage/GarageIcons.h"
#include "ui/UIManager.h"

namespace game {
namespace {

constexpr int kSteps = 10;

}  // namespace

void RankLvupWindow::open(const WindowParams* params) {
    Window::open(params);
    if (auto* name = rankName1.get()) name->setEnabled(false);
    const auto band =
        DataAccessor::instance().scoGetData()->ScoreGet(paramOr<std::string>(params, "rankId", ""));
    // With an unknown band the name stays empty of new text and no icon is requested.
    if (!band) return;
    if (auto* name = rankName1.get()) name->setText(Localization::Get(band->scoreName));
    if (!plainAssetName(band->scoreIcon)) return;
    // The sprite may arrive after the window is gone, so the callback holds a Ref and tests it
    // instead of capturing a bare pointer.
    engine::Ref<RankLvupWindow> self(this);
    TankUtils::tkuGetSpriteHolderRes(
        "icon_score", band->scoreIcon,
        [self](const TankUtils::SpritePtr& sprite) {
            auto* window = self.get();
            auto* img = window ? window->rankLvupImg.get() : nullptr;
            if (!img || !sprite) return;
            img->setSprite(sprite->name);
            img->setEnabled(true);
            window->onPlayRankLvupMove();
        },
        false);
}

void RankLvupWindow::onPlayRankLvupMove() {
    // The icon's arrival and the window's start both ask; one sequence plays.
    if (started_ || !gameObject()->activeInHierarchy()) return;
    // Set after the activity test, so a request made while the window is inactive does not use up
    // the single run.
    started_ = true;
    StartCoroutine(sequence());
}

void RankLvupWindow::setAlpha(float alpha) {
    if (auto* img = rankLvupImg.get()) {
        glm::vec4 c = img->color();
        c.a = alpha;
        img->setColor(c);
    }
}

// The waits add up to about 3.4 seconds before the name shows: 1.0 of silence, 0.5 after the
// sound, 0.5 of fade, 0.15 of shrinking and 1.25 of rest.
engine::Routine RankLvupWindow::sequence() {
    setAlpha(0);
    co_await engine::WaitForSeconds{1.0};
    HelperGeneral::playUISound("ui_rank_lvup", std::nullopt);
    co_await engine::WaitForSeconds{0.5};
    // Opaque after the half second: alpha runs from 0 to 1.
    for (int i = 1; i <= kSteps; ++i) {
        setAlpha(static_cast<float>(i) / kSteps);
        co_await engine::WaitForSecondsRealtime{kFadeSeconds / kSteps};
    }
    // The starting scale is read once and each step multiplies it, so the shrinking does not
    // compound. From scale 1, step 5 gives 0.9 and step 10 gives 0.8.
    const glm::vec3 from = rankLvupImg ? rankLvupImg->transform()->localScale() : glm::vec3(1);
    for (int i = 1; i <= kSteps; ++i) {
        const float progress = static_cast<float>(i) / kSteps;
        onScaleChanged(from * (1.0f + (kScaleTo - 1.0f) * progress), progress);
        co_await engine::WaitForSeconds{kScaleSeconds / kSteps};
    }
    co_await engine::WaitForSeconds{1.4 - kScaleSeconds};
    if (auto* name = rankName1.get()) name->setEnabled(true);
}

void RankLvupWindow::onScaleChanged(glm::vec3 scale, float progress) {
    if (auto* img = rankLvupImg.get()) img->transform()->setLocalScale(scale);
    // The exact comparison holds because the last step divides 10 by 10, which is exactly 1;
    // earlier steps stay below it, so the sound plays once per run.
    if (progress == 1.0f) HelperGeneral::playUISound("ui_rank_lvup2", std::nullopt);
}

void RankLvupWindow::onClickClose() {
    UIManager::UIMCloseWindow(kName, false, false);
}

void RankLvupWindow::describe(engine::TypeBuilder<RankLvupWindow>& t) {
    t.inherit<Window>()
        .field("rankLvupImg", &RankLvupWindow::rankLvupImg)
        .field("rankLvupImgParticle", &RankLvupWindow::rankLvupImgParticle)
        .field("rankName1", &RankLvupWindow::rankName1)
        .method("onClickClose", &RankLvupWindow::onClickClose);
}

}  // namespace game
