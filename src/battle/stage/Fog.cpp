// Plain fog, which keeps a cell from being built on, and the coloured fogs that monsters lay.

#include "battle/waves/WaveWorld.h"
#include "tables/data/Lookup.h"

namespace {

constexpr int StormLessonStage = 3;

/// By stage of the fog chapter.
constexpr struct FogLayout {
    // Empty on stages without a wind altar. The predicate below it tells which cells start under
    // fog.
    std::optional<GridPos> altar;
    bool (*covers)(int col, int row);
} layouts[] = {
    {{}, [](int col, int) { return col > 3; }},
    {{}, [](int col, int) { return col <= 7; }},
    {{}, [](int, int row) { return row > 1; }},
    {{{3, 5}}, [](int, int row) { return row <= 4; }},
    {{{6, 0}}, [](int col, int row) { return col <= 3 ? row > 4 : col <= 8 || row <= 4; }},
    {{{8, 3}}, [](int col, int row) { return row <= 1 || (row > 2 && col <= 9); }},
    {{{8, 3}}, [](int col, int row) { return col > 1 || row <= 2; }},
    {{{5, 2}}, [](int, int row) { return row != 0; }},
    {{{6, 4}}, [](int col, int) { return col != 6; }},
    {{{5, 3}}, [](int col, int row) { return !isOneOf(row, 2, 3) || col > 9; }},
    {{{9, 0}}, [](int col, int row) { return col <= 5 ? row > 1 : col >= 7 && row <= 4; }},
    {{{6, 1}}, [](int col, int) { return col != 10; }},
};

// The flag falls at once though the picture is still fading, and the sprite leaves the battle's
// list before it removes itself.
void liftPlainFog(VU5Field& cell, float seconds) {
    cell.isFogged = false;
    if (Sprite* fog = std::exchange(cell.fogSprite, nullptr)) {
        currentBattle()->fogSprites.remove(fog);
        fog->runAction(act::sequence(act::fadeOut(seconds), act::removeSelf()));
    }
}

// Each harmful kind has its own way out because it also has a scheduled method and perhaps
// counters to stop.
void liftColourFog(VU5Field& cell) {
    if (!cell.hasColourFog)
        return;
    switch (cell.colourFogKind) {
    case fogKind::Green: return cell.unGreenFog();
    case fogKind::Black: return cell.unBlackFog();
    case fogKind::Red: return cell.unRedFog();
    case fogKind::Miasma: return cell.unMiasmFog();
    default: return cell.unFog();
    }
}

void layColourFog(VU5Field& cell, int kind, const std::string& animation, int opacity) {
    // Renewing the same kind swaps the picture alone. unFog clears hasColourFog, so the lift below
    // returns early and the running thread and its counters are kept.
    if (cell.colourFogKind == kind) // what the old one does goes on
        cell.unFog();
    liftColourFog(cell);
    Sprite* fog = currentBattle()->addMapSprite(animation + "1.png", cell.getCenter(), mapOrder::Fog);
    fog->setOpacity(opacity);
    fog->setScale(0.1f);
    fog->runAction(act::scaleTo(0.1f, 1));
    fog->runAction(act::repeatForever(frames(animation, 1, 9, 1)));
    // Set after the lift, since unFog resets all three.
    cell.colourFogImage = fog;
    cell.hasColourFog = true;
    cell.colourFogKind = kind;
}

/// Counts toward the next bite of a harmful fog, and tells whether it is due.
bool bites(int& ticks) {
    // At speed 1 ten calls fill the count and the eleventh bites; at speed 2 five calls fill it
    // and the sixth bites.
    const bool due = ticks >= 10;
    ticks = due ? 0 : ticks + currentBattle()->speed;
    return due;
}

// Null also for a tower that is still linked to the cell but has no health left.
VU5UnitLayer* standingTower(const VU5Field& cell) {
    return cell.tower && cell.tower->hp > 0 ? cell.tower.get() : nullptr;
}

// The attack goes through calDemage with the tower's remit, unlike the miasma, which calls demage
// directly.
void hurt(VU5UnitLayer& tower, int attack) {
    tower.demage(VU5BattleLayer::calDemage(attack, 0, static_cast<int>(tower.getRemit())));
    tower.goRed();
}

} // namespace

void VU5BattleLayer::initFog() {
    if (chapter != chapters::Fog)
        return;
    isFogStage = true;
    freeSmallStorm = freeBigStorm = stage == StormLessonStage && difficulty == difficulties::Normal;
    // Null for a stage without a row: it still counts as a fog stage but starts with no fog and no
    // altar.
    const FogLayout* layout = rowAt(layouts, stage);
    if (!layout)
        return;
    if (VU5Field* cell = layout->altar ? getField(*layout->altar) : nullptr)
        cell->addItem(cellItem::WindAltar, this);
    for (VU5Field* cell : fields)
        if (layout->covers(cell->col, cell->row))
            cell->addFog(this);
}

// Clears the four cells that share a side, not the diagonal ones or the cell itself.
void VU5BattleLayer::clearFogNear(VU5Field* cell) {
    const auto [col, row] = cell->getGridPos();
    for (VU5Field* neighbour : getFields({{col - 1, row}, {col + 1, row}, {col, row - 1}, {col, row + 1}}))
        neighbour->clearFog(true);
}

/// It creeps from the ends of the paths toward their entrances.
void VU5BattleLayer::addFog() {
    const std::size_t longest = std::max({map->path.size(), map->path2.size(), map->path3.size(), map->path4.size()});
    // Counts back from the last cell and stops before the first one of the longest path: with ten
    // cells it tries indices 9 down to 1, and the entrance stays free.
    for (std::size_t fromEnd = 1; fromEnd < longest; ++fromEnd) {
        for (int index = 0; index < VU5Map::PathCount; ++index) {
            const GridPath& path = map->pathAt(index);
            VU5Field* cell = fromEnd <= path.size() ? getField(path[path.size() - fromEnd]) : nullptr;
            // One cell for each call: the nearest to an end that is still clear gets the fog, and
            // shorter paths drop out through the null above.
            if (cell && !cell->isInFog())
                return layColourFog(*cell, fogKind::Light, "lightFog", 180);
        }
    }
}

void VU5Field::addFog(VU5BattleLayer* battle) {
    fogSprite =
        battle->addMapSprite(fmt::format("fog{}.png", randomSource().between(1, 3)), getCenter(), mapOrder::Fog);
    fogSprite->setOpacity(200);
    battle->fogSprites.add(fogSprite);
    isFogged = true;
}

void VU5Field::clearFog(bool fade) {
    // Returning here also keeps the sound from playing where there was no plain fog; coloured fog
    // is left alone.
    if (!isFogged)
        return;
    VU5Sound::playOtherEffect(sound::FogFade);
    liftPlainFog(*this, fade ? 0.8f : 0);
}

void VU5Field::cleanAllFog() {
    liftPlainFog(*this, 0.2f);
    liftColourFog(*this);
}

// Takes away the picture and the flags but stops no thread. The methods for the harmful kinds call
// it and then unschedule their own.
void VU5Field::unFog() {
    hasColourFog = false;
    colourFogKind = fogKind::Light;
    if (Sprite* fog = std::exchange(colourFogImage, nullptr))
        fog->runAction(act::sequence(act::scaleTo(0.1f, 0.1f), act::removeSelf()));
}

void VU5Field::unGreenFog() {
    unFog();
    greenFogCount = greenFogTicks = 0;
    // greenFogSecond tells which of the two threads is running; the exchange also resets it for
    // the next green fog.
    unschedule(std::exchange(greenFogSecond, false) ? &VU5Field::greenFogThread2 : &VU5Field::greenFogThread);
}

void VU5Field::unBlackFog() {
    unFog();
    unschedule(&VU5Field::blackFogThread);
    // The fear comes from the fog, so a tower standing here loses it with the fog.
    if (tower)
        tower->unFear();
}

void VU5Field::unRedFog() {
    unFog();
    unschedule(&VU5Field::redFogThread);
}

void VU5Field::unMiasmFog() {
    unFog();
    miasmaTime = 0;
    miasmaTicks = 0;
    unschedule(&VU5Field::MiasmaFogThread);
}

void VU5Field::blackFog() {
    layColourFog(*this, fogKind::Black, "blackFog", 150);
    schedule(&VU5Field::blackFogThread, 0.1f);
}

void VU5Field::redFog(int order) {
    layColourFog(*this, fogKind::Red, "redFog", 150);
    // Must follow layColourFog, which makes the image; zero or less keeps the usual fog order.
    if (order > 0)
        colourFogImage->setLocalZOrder(order);
    schedule(&VU5Field::redFogThread, 0.1f);
}

void VU5Field::redFogDelay(float delay, int order) {
    after(delay, [this, order] { redFog(order); });
}

void VU5Field::greenFogThread() {
    if (greenFogCount <= 0 || !bites(greenFogTicks))
        return;
    if (VU5UnitLayer* victim = standingTower(*this)) {
        hurt(*victim, greenFogDamage);
        // A tower brought down by this bite is marked to leave slime, with the power the fog
        // carried.
        if (victim->hp <= 0) {
            victim->slimeOnDeath = true;
            victim->slimePower = greenFogPower;
        }
    }
    // Counts bites and not ticks, and goes down even if the cell is empty, so the fog runs out
    // either way.
    if (--greenFogCount <= 0)
        unGreenFog();
}

void VU5Field::greenFogThread2() {
    if (greenFogCount <= 0 || !bites(greenFogTicks))
        return;
    VU5BattleLayer& battle = *currentBattle();
    // The offsets cover the 3 by 3 block including this cell. Each tower is hit for 5% of its own
    // full health, so one with 2000 takes a fireball of 100.
    const GridPath around = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}, {0, 0}};
    for (const VU5Field* cell : battle.getGridsFromPoints(around, getGridPos()))
        if (const VU5UnitLayer* victim = cell->tower)
            battle.fireBallOnUnit(victim->getHpMax() * 0.05f, victim->getUnitCenter(), EnemySide);
    if (--greenFogCount <= 0)
        unGreenFog();
}

void VU5Field::blackFogThread() {
    // Asked on each tick, so a tower placed in the fog later, or one that has lost its fear, is
    // frightened too.
    if (tower && !tower->inFear)
        tower->fear();
}

void VU5Field::redFogThread() {
    // bites comes first in the test on purpose: it has to count even while no tower stands here.
    // This fog has no limit of its own and burns until it is lifted.
    if (VU5UnitLayer* victim = standingTower(*this); bites(redFogTicks) && victim) {
        currentBattle()->hitEffect(victim->getUnitCenter(), hitEffects::Fire, victim);
        hurt(*victim, static_cast<int>(victim->getHpMax() * 0.12));
    }
}

void VU5Field::MiasmaFogThread() {
    if (miasmaTime <= 0 || !bites(miasmaTicks))
        return;
    // An invulnerable tower is spared, but the bite still uses up miasmaTime, which counts bites
    // here.
    if (VU5UnitLayer* victim = standingTower(*this); victim && !victim->invulnerable) {
        victim->demage(static_cast<int>(victim->getHpMax() * miasmaDamage));
        victim->goRed();
    }
    if (--miasmaTime <= 0)
        unMiasmFog();
}
