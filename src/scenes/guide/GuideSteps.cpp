// The tutorial's list of steps, and who carries them out.

#include "scenes/guide/VU5GuideComponent.h"
#include "scenes/guide/VU5GuideEngineManager.h"

void VU5GuideEngineManager::setup(std::vector<VU5GuideData> steps) {
    if (!isSetup())
        run.steps = std::move(steps);
}

void VU5GuideEngineManager::uninstall() {
    if (run.current >= 0)
        doClear();
    run = {};
}

void VU5GuideEngineManager::registerComponent(VU5GuideComponent* component) {
    if (!component || !run.components.emplace(component->getComponentName(), component).second)
        return;
    // componentOf gives null for a finished step, so the steps of a returning screen must be freed
    // before the check below can find one of them.
    std::erase_if(run.finishedSteps,
                  [&](int index) { return run.steps[index].instanceName == component->getComponentName(); });
    if (run.pauseTag == guidePause::ScreenMissing && componentOf(run.requested) == component) {
        run.pauseTag = guidePause::None;
        nextStep(run.requested);
    }
}

void VU5GuideEngineManager::unregisterComponent(const VU5GuideComponent* component) {
    // Compares the pointer, not the name, so a component that was refused at registration cannot
    // remove the one that holds its name.
    std::erase_if(run.components, [&](const auto& entry) { return entry.second == component; });
}

bool VU5GuideEngineManager::isRegistered(const VU5GuideComponent* component) const {
    return std::ranges::any_of(run.components, [&](const auto& entry) { return entry.second == component; });
}

VU5GuideComponent* VU5GuideEngineManager::componentOf(int index) const {
    if (index < 0 || index >= std::ssize(run.steps) || run.finishedSteps.contains(index))
        return nullptr;
    const auto found = run.components.find(run.steps[index].instanceName);
    return found == run.components.end() ? nullptr : found->second;
}

void VU5GuideEngineManager::nextStep(int index) {
    if (!isSetup())
        return;
    // With current at 2, a negative index asks for step 3. Step 2 is then marked finished even
    // during a pause; only the move itself waits.
    run.requested = index >= 0 ? index : run.current + 1;
    if (run.requested > 0)
        markFinish(run.current);
    if (isPaused())
        return;
    if (VU5GuideComponent* component = componentOf(run.requested)) {
        run.current = run.requested;
        targetWidget = nullptr;
        component->guideProcess(VU5GuideData{run.steps[run.current]}); // a copy, since the step may end the tutorial
    } else if (run.requested != std::ssize(run.steps)) {
        // No component can take the step yet. registerComponent asks for run.requested again when
        // its screen arrives. With three steps, only a request for index 3 ends the tutorial.
        pause(guidePause::ScreenMissing);
    } else {
        // Called on a copy, which outlives a callback that resets the run.
        if (const auto onFinished = run.onFinished)
            onFinished();
        uninstall();
    }
}

void VU5GuideEngineManager::markFinish(int index) {
    if (!componentOf(index))
        return;
    doClear();
    // Inserted before the callback runs, so a nested nextStep finds the step done and does not
    // report it again.
    run.finishedSteps.insert(index);
    if (run.onStepFinished)
        run.onStepFinished(run.steps[index]);
}

void VU5GuideEngineManager::doClear() {
    removeScreenMask();
    hideFinger();
    hideIntroduce();
    hideGuidePanel();
    targetWidget = nullptr;
}

void VU5GuideEngineManager::nextSection() {
    // Looks from the current step on: with sections 0, 0, 3 and current at 0, it reports step 2
    // and goes on with step 3.
    for (int index = run.current; index >= 0 && index < std::ssize(run.steps); ++index) {
        if (run.steps[index].section < 1)
            continue;
        if (run.onStepFinished)
            run.onStepFinished(run.steps[index]);
        nextStep(index + 1);
        return;
    }
}

void VU5GuideEngineManager::pause(int tag, std::string data) {
    if (isPaused())
        return;
    run.pauseTag = tag;
    run.pauseData = std::move(data);
}

void VU5GuideEngineManager::resume() {
    // The tag is cleared first, since nextStep stops while paused.
    if (std::exchange(run.pauseTag, guidePause::None) != guidePause::None)
        nextStep();
}

const VU5GuideData* VU5GuideEngineManager::getGuideData(int index) const {
    // A negative index counts from the end: -1 of five steps gives 4, and an empty list gives
    // null.
    const auto place = index < 0 ? index + std::ssize(run.steps) : index;
    return place >= 0 && place < std::ssize(run.steps) ? &run.steps[place] : nullptr;
}

int VU5GuideEngineManager::getGuideIndex(const VU5GuideData* step) const {
    // The step must be an element of run.steps itself, not a copy such as guideProcess is given.
    return step ? static_cast<int>(step - run.steps.data()) : -1;
}

const VU5GuideData* VU5GuideEngineManager::getGuideDataBySection(int section) const {
    const auto found = std::ranges::find(run.steps, section, &VU5GuideData::section);
    return found == run.steps.end() ? nullptr : &*found;
}

const VU5GuideData* VU5GuideEngineManager::getCrtStepGuideData() const {
    // Checked here because -1 would otherwise mean the last step.
    return run.current >= 0 ? getGuideData(run.current) : nullptr;
}
