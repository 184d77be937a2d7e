/*
 * Ties C++ component classes to the string names by which scene data refers to them. The single
 * function fills the registry passed in by the caller and keeps no state of its own, so it has to
 * run before scene data using these names is read.
 */
#include "resources/ResourceTypes.h"

#include "engine/TypeRegistry.h"
#include "resources/AnimationEventManager.h"
#include "resources/AssetBundleImp.h"
#include "resources/AtlasManager.h"
#include "resources/AudioManager.h"
#include "resources/AudioTrigger.h"
#include "resources/AudioVolume.h"
#include "resources/BillboardObject.h"
#include "resources/CacheParticle.h"
#include "resources/EffectRotate.h"
#include "resources/ImageDynamic.h"
#include "resources/InterfaceEffects.h"
#include "resources/LoadBundlesTest.h"
#include "resources/ObjectHolder.h"
#include "resources/ParticleActive.h"
#include "resources/ParticleManager.h"
#include "resources/ParticleSort.h"
#include "resources/ParticleTrigger.h"
#include "resources/PostEffectGray.h"
#include "resources/ResHolder.h"
#include "resources/ResourceLoad.h"
#include "resources/SceneAudioCache.h"
#include "resources/SelectableDynamic.h"
#include "resources/SpriteAnimation.h"
#include "resources/Trail.h"
#include "resources/UVAnimation.h"

namespace game {

// The string is the contract with the scene data, not the class name: when a class is renamed, its
// string has to stay, or existing scenes no longer find the type. A new component that scenes
// should create needs its own line here.
void registerResourceTypes(engine::TypeRegistry& types) {
    types.add<ResHolder>("ResHolder");
    types.add<AssetBundleImp>("AssetBundleImp");
    types.add<ResourceLoad>("ResourceLoad");
    types.add<ObjectHolder>("ObjectHolder");
    types.add<LoadBundlesTest>("LoadBundlesTest");
    types.add<AudioManager>("AudioManager");
    types.add<AudioVolume>("AudioVolume");
    types.add<AudioTrigger>("AudioTrigger");
    types.add<UIAudioPlay>("UIAudioPlay");
    types.add<AnimationTriggerAudioClip>("AnimationTriggerAudioClip");
    types.add<SceneAudioCache>("SceneAudioCache");
    types.add<CacheParticle>("CacheParticle");
    types.add<ParticleManager>("ParticleManager");
    // The name leaves out the GameAtlas namespace; scene data says just AtlasManager.
    types.add<GameAtlas::AtlasManager>("AtlasManager");
    types.add<ImageDynamic>("ImageDynamic");
    // Button and toggle variants get separate names although both inherit all their behaviour from
    // SelectableDynamic. That base is not registered in this list itself.
    types.add<ButtonDynamic>("ButtonDynamic");
    types.add<ToggleDynamic>("ToggleDynamic");
    types.add<SpriteAnimation>("SpriteAnimation");
    types.add<AnimationEventTrigger>("AnimationEventTrigger");
    types.add<Trail>("Trail");
    types.add<EffectRotate>("EffectRotate");
    types.add<Freezerotation>("Freezerotation");
    types.add<TrailRendererHelper>("TrailRendererHelper");
    types.add<ParticleActive>("ParticleActive");
    types.add<ParticleSort>("ParticleSort");
    types.add<UVAnimation>("UVAnimation");
    types.add<BillboardObject>("BillboardObject");
    types.add<ParticleTrigger>("ParticleTrigger");
    types.add<ParticleCamera>("ParticleCamera");
    types.add<PostEffectGray>("PostEffectGray");
    types.add<VertIndexAsUV1>("VertIndexAsUV1");
    types.add<LookAtPart>("LookAtPart");
}

}  // namespace game
