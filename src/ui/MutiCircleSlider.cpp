/*
 * Fills ring segments in turn: Run stores the request in members and starts a routine that rotates
 * each segment to its starting angle, runs it and waits for it to finish. isRunning turns away a
 * second Run until the routine ends; Reset empties the segments but leaves that flag alone.
 */
#include "ui/MutiCircleSlider.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ui/ImageSP.h"

namespace game {

void MutiCircleSlider::describe(engine::TypeBuilder<MutiCircleSlider>& t) {
    t.field("sliders", &MutiCircleSlider::sliders)
        .field("slotAmountValue", &MutiCircleSlider::slotAmountValue)
        .field("doTest", &MutiCircleSlider::doTest)
        .field("runTime", &MutiCircleSlider::runTime)
        .method("Reset", &MutiCircleSlider::Reset);
}

void MutiCircleSlider::Run(const std::vector<double>& percents, bool take, bool over) {
    if (isRunning) return;
    isRunning = true;
    isOver = over;
    targetPercents = percents;
    isTake = take;
    if (sliders.size() >= targetPercents.size()) StartCoroutine(ring());
}

engine::Routine MutiCircleSlider::ring() {
    double total = 0;
    // A lone segment has no neighbour to keep a gap from.
    if (targetPercents.size() == 1) slotAmountValue = 0;
    for (std::size_t i = 0; i < targetPercents.size(); ++i) {
        const double percent = targetPercents[i];
        ImageSP* segment = sliders[i].get();
        if (percent <= 0 || !segment) continue;
        // After a first segment of 0.25, total is 0.25 and the next one starts at -90 degrees.
        segment->transform()->setLocalEulerAngles({0, 0, i == 0 ? 0.0f : static_cast<float>(-360.0 * total)});
        segment->setEnabled(true);
        // The gap is cut from the segment's end: 0.25 with a slot of 0.005 fills to 0.245. With
        // isOver the segment fills to 0.25 and the next start moves on to 0.255 instead.
        double goal = percent - slotAmountValue;
        if (isOver) {
            total += percent + slotAmountValue;
            goal = percent;
        } else {
            total += percent;
        }
        segment->Run(goal, 0, static_cast<float>(percent) * runTime, isTake);
        while (segment->isRunning) co_await engine::WaitForEndOfFrame{};
    }
    isRunning = false;
}

void MutiCircleSlider::Reset() {
    for (auto& s : sliders) {
        ImageSP* segment = s.get();
        if (!segment) continue;
        segment->transform()->setLocalEulerAngles({0, 0, 0});
        segment->setFillAmount(0);
        if (auto* glint = segment->effectObj.get()) {
            glint->setFillAmount(0);
            glint->transform()->setLocalEulerAngles({0, 0, segment->defaultEular});
        }
    }
}

void MutiCircleSlider::Update() {
    if (!doTest) return;
    // Cleared first, so setting the flag once asks for one full-turn run.
    doTest = false;
    Run({1.0}, false, false);
}

}  // namespace game
