/*
 * Brings the tree boss and its vines onto the map. initTreeFinalBossImage sets up a lifeless
 * picture, and createTreeFinalBoss later plays its change and puts the real unit in the same spot,
 * so without the picture no boss comes. Vines follow the same pattern: a short animation first,
 * then the unit.
 */
#include "battle/waves/WaveWorld.h"

using namespace waves;

void VU5BattleLayer::initTreeFinalBossImage(VU5Field* cell) {
    const Point root = footOf(cell->getGridPos()) - Point{0, 50};
    treeBossImage = addMapSprite("treeFinalBoss_change1.png", root, calZorder(root) - 1, FootAnchor);
}

void VU5BattleLayer::createTreeFinalBoss() {
    constexpr int TreeTip = 2;
    constexpr int TreeText = 1670;
    Sprite* deadTree = treeBossImage;
    if (!deadTree)
        return;
    // The picture removes itself after its animation, and with the pointer cleared a second call
    // stops at the check above.
    treeBossImage = nullptr;
    offerTipUntilPassed(*this, chapters::Forest, chapters::LastStage, TreeTip);
    branchHold = true;

    const Strong<VU5UnitLayer> tree = makeMonster(unit::TreeFinalBoss, bossPower(*this, 3000, 4500, 40000));
    tree->dropsJobStone = stageEndless;
    tree->concealed = tree->invulnerable = true;
    tree->treeAncientMagicCount = 1000;
    // The callback holds the tree strongly, which keeps it alive until it is enthroned at the end
    // of the animation.
    const auto takeRoot = [this, tree, root = deadTree->getPosition()] {
        enthrone(*this, tree, root);
        wormFlag = true;
    };
    deadTree->runAction(act::sequence(frames("treeFinalBoss_change", 1, 8, scaled(1)), act::scaleTo(scaled(0.1f), 0.9f),
                                      frames("treeFinalBoss_change", 9, 17, scaled(1.1f)), act::removeSelf(),
                                      takeRoot));

    // Nine boxes cover columns 5 to 7 and rows 0 to 2, hidden and invulnerable at first like the
    // tree itself.
    for (int row = 0; row <= 2; ++row) {
        for (int col = 5; col <= 7; ++col) {
            VU5UnitLayer* box = addHitBox(*this, tree, footOf({col, row}));
            box->concealed = box->invulnerable = true;
            box->drawsFire = false;
        }
    }
    giveBossBar(*this, tree, allText(TreeText));
}

void VU5BattleLayer::createTreeVines(VU5Field* cell, VU5UnitLayer* boss) {
    const Point root = footOf(cell->getGridPos());
    // The power is read now, 150 for a boss of 3000, because the boss may be gone when the vine
    // sprouts. The vine still comes then; only the branch flag is skipped.
    const auto sprout = [this, root, power = boss->getPower() / 20, tree = Weak{boss}] {
        VU5UnitLayer* vine = makeMonster(unit::TreeVines, power);
        vine->treeVinesMagicCount = static_cast<float>(randomSource().between(600, 899));
        enthrone(*this, vine, root);
        vines.add(vine);
        if (tree)
            tree->branchesRetracted = false;
    };
    Sprite* shoot = addMapSprite("treeVines_die4.png", root, mapOrder::Effect, FootAnchor);
    shoot->setScale(0.8333333f);
    shoot->runAction(act::sequence(framesBackwards("treeVines_die", 4, 1, scaled(0.4f)), act::removeSelf(), sprout));
}
