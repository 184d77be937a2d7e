/*
 * Covers two components on a bullet: BulletPlayer, which starts the flight on its first shot, and
 * BulletPlayerNet, which removes itself at impact or when its time is up. Both tests look at which
 * components remain on the object.
 */
#include <gtest/gtest.h>

#include "battle/tanks/bullets/BulletAvatar.h"
#include "battle/tanks/bullets/BulletBase.h"
#include "battle/tanks/bullets/BulletFly.h"
#include "battle/tanks/bullets/BulletParticleGem.h"
#include "core/EngineWorld.h"
#include "engine/Transform.h"

namespace game {
namespace {

using BulletAvatarTest = EngineWorld;

TEST_F(BulletAvatarTest, OnlyTheFirstShotOfALoadedShellStartsItsFlight) {
    auto* shell = engine::GameObject::Create("shell")->AddComponent<BulletPlayer>();
    auto* target = engine::GameObject::Create("target")->transform();

    // Its asset has not arrived: nothing starts, and the shot is spent.
    shell->bltShoot(target);
    EXPECT_TRUE(shell->isShoot_);
    EXPECT_EQ(shell->GetComponent<BulletFly>(), nullptr);

    auto* loaded = engine::GameObject::Create("loaded")->AddComponent<BulletPlayer>();
    loaded->bulletPrtGem_ = engine::GameObject::Create("asset")->AddComponent<BulletParticleGem>();
    loaded->bltShoot(target);
    // The second shot neither clears the target nor adds another BulletFly.
    loaded->bltShoot(nullptr);
    EXPECT_EQ(loaded->target_.get(), target);
    EXPECT_EQ(loaded->gameObject()->GetComponents<BulletFly>().size(), 1u);
}

TEST_F(BulletAvatarTest, TheNetworkComponentGoesAtImpactOrAfterItsTimeAndStaysWithTimeZero) {
    const auto withNet = [](float destroyTime) {
        auto* go = engine::GameObject::Create("bullet");
        go->AddComponent<BulletCannon>();
        auto* net = go->AddComponent<BulletPlayerNet>();
        net->bpnInit(0.5f, destroyTime);
        return go;
    };
    auto* timed = withNet(1.0f);
    auto* untimed = withNet(0.0f);
    EXPECT_EQ(timed->GetComponent<BulletPlayerNet>()->bulletBase.get(), timed->GetComponent<BulletBase>());
    // The checks at 0.9 s and 1.1 s bracket the destroy time of 1 s.
    run(0.9);
    EXPECT_NE(timed->GetComponent<BulletPlayerNet>(), nullptr);
    run(0.2);
    EXPECT_EQ(timed->GetComponent<BulletPlayerNet>(), nullptr);
    EXPECT_NE(timed->GetComponent<BulletBase>(), nullptr) << "the object and its bullet stay";
    // A destroy time of 0 means no timer, so this one has outlived the same 1.1 s.
    EXPECT_NE(untimed->GetComponent<BulletPlayerNet>(), nullptr);

    // Impact arrives as a message to the whole object, and the component is checked for after one
    // more frame.
    untimed->SendMessage("HitFinished", {}, engine::SendMessageOptions::DontRequireReceiver);
    frame();
    EXPECT_EQ(untimed->GetComponent<BulletPlayerNet>(), nullptr);
}

}  // namespace
}  // namespace game
