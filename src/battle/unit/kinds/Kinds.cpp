/*
 * Small steps shared by unit abilities: building picture animations, swapping or flickering the
 * body's look, switching state flags and drawing units at random. Body animations run on the
 * unit's image, where a new one replaces the old. A flicker leaves its flags set, so the caller
 * must wait the returned time and then call endFlicker.
 */
#include "battle/unit/kinds/Kinds.h"

namespace kinds {

Action* framesInOrder(const std::string& name, std::initializer_list<int> numbers, float seconds) {
    Animation animation;
    for (int number : numbers)
        animation.addFrame(name + std::to_string(number) + ".png");
    // A repeated number holds its picture longer: {1, 1, 2} over 0.6 seconds gives 0.2 per frame,
    // so picture 1 stays for 0.4.
    animation.delayPerFrame = seconds / numbers.size();
    return act::animate(std::move(animation));
}

void playOnBody(VU5UnitLayer& unit, Action* action) {
    unit.image->stopAllActions();
    unit.image->runAction(action);
}

void strikePose(VU5UnitLayer& unit, const std::string& picture) {
    unit.stopActionsAndAnimation();
    unit.image->setTexture(picture);
}

void blinkTo(VU5UnitLayer& unit, Point point) {
    unit.setPosition(point);
    unit.battle()->blinkAnimation(unit.getUnitCenter());
}

float flickerBetween(VU5UnitLayer& unit, const std::string& oldImage, const std::string& newImage) {
    constexpr int Rounds = 10;
    unit.invulnerable = unit.stationary = unit.concealed = unit.stunned = true;
    unit.stopActionsAndAnimation();

    std::vector<Action*> steps;
    float total = 0;
    for (int round = 1; round <= Rounds; ++round) {
        // At game speed 1 the wait shrinks from 0.5 seconds in round 1 to 0.05 in round 10, about
        // 2.93 in total for both looks.
        const float wait = 0.5f / round / unit.gameSpeed();
        for (const std::string& look : {oldImage, newImage}) {
            // Copies look, because the loop variable is gone when the step runs.
            steps.push_back(act::call([&unit, look] { unit.image->setTexture(look + "_idle1.png"); }));
            steps.push_back(act::delay(wait));
            total += wait;
        }
    }
    playOnBody(unit, act::sequenceOf(steps));
    return total;
}

void endFlicker(VU5UnitLayer& unit) {
    // Clears all four flags, even one that was already set before the flicker.
    unit.invulnerable = unit.stationary = unit.concealed = unit.stunned = false;
}

void setUnstoppable(VU5UnitLayer& unit, bool on) {
    unit.immuneCrash = unit.immuneFaint = unit.immuneTaunt = on;
    unit.immuneSlow = unit.immuneFreeze = unit.immuneCharm = on;
}

UnitList drawFrom(UnitList& pool, int count) {
    UnitList drawn;
    while (drawn.size() < count && !pool.empty()) {
        const int index = VU5Dice::below(pool.size());
        drawn.add(pool[index]);
        // Removal from the caller's own list keeps an entry from being drawn twice.
        pool.removeAt(index);
    }
    return drawn;
}

} // namespace kinds
