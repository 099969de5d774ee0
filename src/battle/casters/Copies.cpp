/*
 * Makes doubles of units. createCopy surrounds a tower with up to four weaker-looking copies that
 * stand on its cell, and gemCopy makes a twin of a monster that marches on from the same place.
 * imitateAnimate and copyAnimate share the flight of a paper figure and differ in the step it
 * performs on arrival. That step carries values read at the start, but looks up the tower on the
 * cell when it gets there.
 */
#include "battle/casters/Casting.h"

using namespace casting;

namespace {

constexpr int DoubleOpacity = 200;
// Filled from the front, so two copies stand left and right. The size of this table also limits
// how many createCopy places.
constexpr Point CopyOffsets[] = {{-30, 0}, {30, 0}, {0, 30}, {0, -30}};

void placeCopy(VU5BattleLayer& battle, VU5UnitLayer& source, Point offset, float damage) {
    VU5UnitLayer* copy =
        VU5UnitLayer::create(source.getType(), source.getLevel(), source.getPower(), source.side, false);
    copy->equipManager = source.equipManager;
    copy->isCopy = copy->stationary = true;
    // The copy knows the cell, but the cell's own tower remains the source.
    copy->currentField = source.currentField;
    copy->copyDamageRate = 1;
    copy->setPosition(source.getPosition() + offset);
    copy->ghostColor(true);
    copy->idleAnimate();
    battle.enlist(copy, source.getLocalZOrder() - 1);
    source.copies.add(copy);
    copy->initSkill();
    battle.ghostBeginSmoke(copy->getPosition(), copy->getLocalZOrder() + 2);
    fixDamage(copy, damage);

    // A negative job or skin means that there is none to apply.
    if (source.job >= 0)
        battle.processTowerJob(copy, source.job);
    if (source.skinId >= 0) {
        // Must be set before processTowerSkin, which is handed nothing but the copy.
        copy->skinId = source.skinId;
        battle.processTowerSkin(copy);
    }
    copy->dragonLevel = source.dragonLevel;
    copy->dragonMood = source.dragonMood;
    copy->dragonMoodType = source.dragonMoodType;
    copy->image->setFlippedX(source.isFlipped());
    copy->image->setOpacity(DoubleOpacity);
}

/// Sends a paper figure to the target. On arrival it works on whatever then stands on the target's cell.
void sendPaperFigure(VU5BattleLayer& battle, VU5UnitLayer& caster, const VU5UnitLayer& target,
                     std::function<void(VU5Field*)> arrive) {
    const Point from = caster.getUnitCenter();
    const Point to = target.getUnitCenter();
    const float settling = battle.scaled(0.5f);
    caster.attackAnimate(battle.getShift());

    Sprite* paper = battle.addMapSprite("paperEffect.png", from, mapOrder::Effect + 5);
    paper->setRotation(heading(from, to));
    const auto unfold = [paper] {
        paper->setTexture("paperEffect2.png");
        paper->setRotation(paper->getRotation() + 90);
    };
    // The first leg covers nine tenths of the way, the second the rest while the paper turns
    // upright. A distance of 600 takes 2 seconds plus 0.5 to settle, before scaling.
    Action* flight = act::sequence(act::moveBy(battle.scaled(from.distance(to) / 300), (to - from) * 0.9f), unfold,
                                   act::spawn(act::rotateTo(settling, 0), act::moveTo(settling, to)));
    // The step hangs on the cell rather than the target, so it still runs if the target has gone
    // by then.
    paper->runAction(act::sequence(act::easeSineOut(flight), stepFor(target.currentField.get(), std::move(arrive)),
                                   act::fadeOut(battle.scaled(0.15f)), act::removeSelf()));
}

SkillLevels learnedSkillsOf(const VU5UnitLayer& unit) {
    SkillLevels learned;
    for (const VU5Skill* held : unit.skills) {
        if (held->learned)
            learned.push_back({held->skillId, held->getLevel()});
    }
    return learned;
}

} // namespace

void VU5BattleLayer::createCopy(VU5UnitLayer* source, int count, float damage, float lifetime) {
    source->copyTime = lifetime;
    // Ghosts on show are ended before the source is marked as copying.
    if (source->ghostsShown)
        source->ghostEnd();
    source->copying = true;
    // A count of 6 places 4 copies; 0 or less places none, though the source is still marked as
    // copying.
    for (int index = 0; index < std::min<int>(count, std::size(CopyOffsets)); ++index)
        placeCopy(*this, *source, CopyOffsets[index], damage);
}

void VU5BattleLayer::imitateAnimate(VU5UnitLayer* caster, VU5UnitLayer* target) {
    const VU5UnitLayer* model = caster->getAvatarUnit(caster->side, false);
    if (!model)
        return;
    // Everything needed from the model is read now, so the step doesn't depend on it when the
    // figure lands.
    sendPaperFigure(*this, *caster, *target,
                    [time = caster->imitateDuration, damage = caster->imitateDamage, type = model->getType(),
                     level = model->getLevel(), power = model->getPower(),
                     skills = learnedSkillsOf(*model)](VU5Field* cell) {
                        if (cell->hasGhost && cell->tower)
                            cell->tower->avatar(time, damage, type, level, power, skills, {}, false);
                    });
}

void VU5BattleLayer::copyAnimate(VU5UnitLayer* caster, VU5UnitLayer* target) {
    sendPaperFigure(*this, *caster, *target, [time = caster->copyDuration, rate = caster->ghostRate](VU5Field* cell) {
        // A phantom from raisePhantom doesn't set hasTower, so it alone on a cell is not copied.
        VU5UnitLayer* tower = cell->hasTower ? cell->tower.get() : nullptr;
        if (!tower || tower->isDead())
            return;
        // The time is stored first, because copyBegin receives only the rate.
        tower->copyTime = time;
        tower->copyBegin(rate);
    });
}

void VU5BattleLayer::gemCopy(VU5UnitLayer* monster) {
    VU5UnitLayer* twin = placeMonster(*this, monster->getType(), monster->getPower(), monster->getPosition());
    twin->idleAnimate();
    // Takes over the current hit points, so a wounded monster gets an equally wounded twin; the
    // bar is refreshed afterwards.
    twin->hp = monster->hp;
    twin->updateProgress();
    twin->noLifeCost = twin->marching = true;
    // It stands on the gem that made it, which would double it again and again.
    twin->noGemCopy = true;
    // placeMonster leaves the timers stopped. They start after noGemCopy is set, so the twin is
    // protected from the beginning.
    twin->logicThreadStart();
    twin->ghostColor(true);
    twin->image->setOpacity(DoubleOpacity);
    twin->path = monster->path;
    // Path and index go together and must be in place before the march continues, so that the twin
    // heads for the same point as the original.
    twin->pathIndex = monster->pathIndex;
    twin->continueMarch();
}
