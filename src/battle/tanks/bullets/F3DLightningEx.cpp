/*
 * Draws a lightning bolt from several line strands and finds what it strikes. Awake builds the
 * strands from parallel lists if there are none yet. Each Update scrolls the textures, casts a box
 * forward, takes the nearest hit the filter accepts and stretches the strands; a strike is then
 * sent up the hierarchy as xHitTarget, with hitPoint there for the receiver to read. Frame
 * animation and oscillation run on shared timers instead, started by OnSpawned and removed by
 * OnDespawned or OnDestroy, and the oscillation uses the length the last stretch stored.
 */
#include "battle/tanks/bullets/F3DLightningEx.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <span>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/effects/EffectTimers.h"
#include "engine/effects/LineRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"

namespace game {

namespace {

constexpr const char* kMainTex = "_MainTex";
// Marks a timer id that no longer stands for a running timer.
constexpr int kRemoved = -1;

// A uniform float in [low, high].
float randomBetween(float low, float high) {
    const float unit = static_cast<float>(engine::Random::current().between(0, 100000)) / 100000.0f;
    return low + (high - low) * unit;
}

// Null for a missing renderer as well as a missing material, so callers need one test for both.
engine::Material* lineMaterial(const engine::Ref<engine::LineRenderer>& line) {
    return line ? line->material().get() : nullptr;
}

// Nearest first; one comparison shared by every lightning.
bool nearer(const engine::RaycastHit& a, const engine::RaycastHit& b) {
    return a.distance < b.distance;
}

// Lets a list be shorter than strandLines: with 3 lines and 2 values, the third strand gets the
// fallback.
template <class T>
T at(const std::vector<T>& list, std::size_t i, T fallback) {
    return i < list.size() ? list[i] : fallback;
}

}  // namespace

// ---- a strand

void F3DLightInfo::InfoInit() {
    if (!AnimateUV && !BeamFrames.empty())
        if (engine::Material* material = lineMaterial(lineRenderer))
            material->SetTexture(kMainTex, BeamFrames[0]);
    // A random start keeps strands with equal UVTime from scrolling in step.
    initialBeamOffset = randomBetween(0.0f, 5.0f);
}

void F3DLightInfo::InfoUpdate() {
    if (!AnimateUV) return;
    if (engine::Material* material = lineMaterial(lineRenderer))
        material->SetTextureOffset(
            kMainTex, {static_cast<float>(engine::Clock::main().time()) * UVTime + initialBeamOffset, 0.0f});
}

void F3DLightInfo::OnSpawned() {
    // A single frame needs no timer. Both timers capture this strand's address, so the strand must
    // stay where it is in memory until they are removed.
    if (BeamFrames.size() > 1) Animate();
    if (Oscillate && Points > 0)
        OscillateTimerID = engine::EffectTimers::current().AddTimer(OscillateTime, [this] { OnOscillate(); });
}

void F3DLightInfo::Animate() {
    frameNo = 0;
    if (engine::Material* material = lineMaterial(lineRenderer))
        material->SetTexture(kMainTex, BeamFrames[0]);
    FrameTimerID = engine::EffectTimers::current().AddTimer(FrameStep, [this] { OnFrameStep(); });
    // Frame 0 is already on show, so the first tick goes on with frame 1.
    frameNo = 1;
}

void F3DLightInfo::OnFrameStep() {
    const int count = static_cast<int>(BeamFrames.size());
    if (count == 0) return;
    if (RandomizeFrames) frameNo = engine::Random::current().below(count);
    if (engine::Material* material = lineMaterial(lineRenderer))
        material->SetTexture(kMainTex, BeamFrames[static_cast<std::size_t>(frameNo)]);
    // Advances after drawing and wraps, so the index stays valid: 3 frames run 1, 2, 0, 1.
    if (++frameNo >= count) frameNo = 0;
}

void F3DLightInfo::OnDespawned() {
    frameNo = 0;
    auto& timers = engine::EffectTimers::current();
    for (int* id : {&OscillateTimerID, &FrameTimerID}) {
        // Skipping removed ids makes a second despawn harmless to the timers.
        if (*id == kRemoved) continue;
        timers.RemoveTimer(*id);
        *id = kRemoved;
    }
}

void F3DLightInfo::OnOscillate() {
    if (!lineRenderer) return;
    // The point count grows with the length: length 25 with Points 4 gives 10 points, while length
    // 4 gives 1.6, cut to 1, and falls back to a straight two-point line.
    const int n = static_cast<int>(beamLength / 10.0f * static_cast<float>(Points));
    if (n < 2) {
        lineRenderer->SetPositions({glm::vec3(0.0f), {0.0f, 0.0f, beamLength}});
        return;
    }
    std::vector<glm::vec3> points(static_cast<std::size_t>(n));
    points[0] = glm::vec3(0.0f);
    points[1] = {0.0f, 0.0f, 0.3f};  // a short straight stem at the muzzle
    // The inner points are spaced evenly along the beam and jittered sideways. For length 25 and
    // 10 points, point 2 lies at 2 * 25 / 9, about 5.6.
    for (int i = 2; i <= n - 2; ++i)
        points[static_cast<std::size_t>(i)] = {
            GetRandomNoise(), GetRandomNoise(),
            static_cast<float>(i) * beamLength / static_cast<float>(n - 1)};
    // The end carries no noise, so the bolt meets the struck point. With n = 2 this replaces the
    // stem, leaving only start and end.
    points[static_cast<std::size_t>(n - 1)] = {0.0f, 0.0f, beamLength};
    lineRenderer->SetPositions(std::move(points));
}

float F3DLightInfo::GetRandomNoise() const {
    return randomBetween(-Amplitude, Amplitude);
}

void F3DLightInfo::stretch(float length, glm::vec3& impactPos, glm::vec3& muzzlePos) {
    beamLength = length;
    // Position 1 is the far end of a two-point line. An oscillating strand only stores the length
    // here and takes it up at its next timer tick.
    if (lineRenderer && !Oscillate) lineRenderer->SetPosition(1, {0.0f, 0.0f, length});
    // The two positions are shared by the strands and written only by those that have the marker,
    // so the last such strand decides their values.
    if (rayImpact) {
        const glm::vec3 p = rayImpact->localPosition();
        impactPos = {p.x, p.y, length};
        rayImpact->setLocalPosition(impactPos);
    }
    if (rayMuzzle) {
        const glm::vec3 p = rayMuzzle->localPosition();
        muzzlePos = {p.x, p.y, 0.0f};
        rayMuzzle->setLocalPosition(muzzlePos);
    }
    // Repeats the texture in proportion to the length, so it is not pulled longer with the beam:
    // length 20 and beamScale 1 give 2 repeats.
    if (engine::Material* material = lineMaterial(lineRenderer))
        material->SetTextureScale(kMainTex, {length * beamScale / 10.0f, 1.0f});
}

// ---- the bolt

void F3DLightningEx::describe(engine::TypeBuilder<F3DLightningEx>& t) {
    t.field("layerMask", &F3DLightningEx::layerMask)
        .field("MaxBeamLength", &F3DLightningEx::MaxBeamLength)
        .field("rayOffset", &F3DLightningEx::rayOffset)
        .field("boxSize", &F3DLightningEx::boxSize)
        .field("strandLines", &F3DLightningEx::strandLines)
        .field("strandOptions", &F3DLightningEx::strandOptions)
        .field("strandUVTimes", &F3DLightningEx::strandUVTimes)
        .field("strandPoints", &F3DLightningEx::strandPoints)
        .field("strandAmplitudes", &F3DLightningEx::strandAmplitudes)
        .field("strandOscillateTimes", &F3DLightningEx::strandOscillateTimes)
        .field("strandBeamScales", &F3DLightningEx::strandBeamScales)
        .field("strandFrameSteps", &F3DLightningEx::strandFrameSteps)
        .field("strandFrameCounts", &F3DLightningEx::strandFrameCounts)
        .field("strandFrames", &F3DLightningEx::strandFrames)
        .method("OnSpawned", &F3DLightningEx::OnSpawned)
        .method("OnDespawned", &F3DLightningEx::OnDespawned);
}

void F3DLightningEx::strandsFromLists() {
    // Runs on across strands, because strandFrames is one flat list: counts of 2 and 3 give the
    // first strand frames 0 and 1 and the second frames 2 to 4. Negative counts are taken as 0,
    // and a list that runs out leaves later strands with fewer frames.
    std::size_t frame = 0;
    for (std::size_t i = 0; i < strandLines.size(); ++i) {
        F3DLightInfo info;
        info.lineRenderer = strandLines[i];
        const int options = at(strandOptions, i, 0);
        info.isReceiverSpawned = (options & kReceiverSpawned) != 0;
        info.RandomizeFrames = (options & kRandomizeFrames) != 0;
        info.AnimateUV = (options & kAnimateUV) != 0;
        info.Oscillate = (options & kOscillate) != 0;
        info.UVTime = at(strandUVTimes, i, 0.0f);
        info.Points = at(strandPoints, i, 0);
        info.Amplitude = at(strandAmplitudes, i, 0.0f);
        // From here some fallbacks are the strand's own defaults instead of zero.
        info.OscillateTime = at(strandOscillateTimes, i, info.OscillateTime);
        info.beamScale = at(strandBeamScales, i, info.beamScale);
        info.FrameStep = at(strandFrameSteps, i, info.FrameStep);
        const std::size_t count = static_cast<std::size_t>(std::max(0, at(strandFrameCounts, i, 0)));
        for (std::size_t k = 0; k < count && frame < strandFrames.size(); ++k)
            info.BeamFrames.push_back(strandFrames[frame++]);
        f3dLightInfos.push_back(std::move(info));
    }
}

void F3DLightningEx::Awake() {
    mTrans = transform();
    // Strands that are already there take precedence over the lists.
    if (f3dLightInfos.empty()) strandsFromLists();
    for (F3DLightInfo& info : f3dLightInfos) info.InfoInit();
}

void F3DLightningEx::Update() {
    for (F3DLightInfo& info : f3dLightInfos) info.InfoUpdate();
    Raycast();
}

void F3DLightningEx::OnDestroy() {
    // The strands' timers call into this component; none may outlive it.
    auto& timers = engine::EffectTimers::current();
    for (F3DLightInfo& info : f3dLightInfos)
        for (int* id : {&info.OscillateTimerID, &info.FrameTimerID})
            if (*id > 0) {
                timers.RemoveTimer(*id);
                *id = kRemoved;
            }
}

// Strands without the receiver flag get neither timer.
void F3DLightningEx::OnSpawned() {
    for (F3DLightInfo& info : f3dLightInfos)
        if (info.isReceiverSpawned) info.OnSpawned();
}

void F3DLightningEx::OnDespawned() {
    for (F3DLightInfo& info : f3dLightInfos)
        if (info.isReceiverSpawned) info.OnDespawned();
}

void F3DLightningEx::stretchAll(float length) {
    for (F3DLightInfo& info : f3dLightInfos) info.stretch(length, rayImpactPos, rayMuzzlePos);
}

void F3DLightningEx::Raycast() {
    // Cleared first, so that a frame without an accepted hit leaves no old point for xHitTarget's
    // receiver to read.
    hitPoint.reset();
    const int count = engine::Physics::BoxCastNonAlloc(mTrans->position(), boxSize, mTrans->forward(),
                                                       std::span<engine::RaycastHit>(hitInfos),
                                                       glm::quat(1, 0, 0, 0), MaxBeamLength, layerMask);
    if (count <= 0) {
        beamLength = MaxBeamLength;
        stretchAll(beamLength);
        return;
    }
    // Only the entries filled by this cast are copied, since the array may hold older hits behind
    // them. They are sorted because the loop stops at the first accepted one, which must be the
    // nearest.
    cacheHitInfos.assign(hitInfos.begin(), hitInfos.begin() + std::min(count, kMaxHits));
    std::sort(cacheHitInfos.begin(), cacheHitInfos.end(), nearer);
    for (const engine::RaycastHit& hit : cacheHitInfos) {
        if (_checkRayResult && !_checkRayResult(mTrans, hit)) continue;
        hitPoint = hit;
        // Measured in local space, as the markers are placed by local position. A hit 12 units
        // away with a rayOffset.z of -0.5 gives a length of 11.5.
        beamLength = glm::length(mTrans->InverseTransformPoint(hit.point)) + rayOffset.z;
        break;
    }
    stretchAll(beamLength);
    // Sent after the stretch, and again on each frame the strike lasts, so the receiver has to
    // limit how often it acts. Having no receiver is allowed.
    if (hitPoint && hitPoint->collider)
        SendMessageUpwards("xHitTarget", engine::Ref<engine::Object>(hitPoint->collider),
                           engine::SendMessageOptions::DontRequireReceiver);
}

}  // namespace game
