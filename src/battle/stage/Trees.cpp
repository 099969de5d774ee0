// Trees and the scenery that stands in their place, and the tree men that they can become.

#include "battle/stage/VU5Tree.h"
#include "battle/waves/WaveWorld.h"
#include "tables/data/Lookup.h"

using namespace waves;

namespace {

constexpr int UnderTheTreeSecret = 14;
constexpr int UnderTheTreeText = 784;

// The index is the tree kind, so the order must not change. Each name is also the stem of the
// picture files, with Cover added for the crown.
constexpr const char* treeNames[] = {"druidTree", "redTree",    "greenTree", "pineTree",     "cocoTree",
                                     "stake",     "coral",      "blueTree",  "fireAltar",    "pinkTree",
                                     "treeStone", "poisonTank", "snowTree",  "witheredTree", "graveTree"};
constexpr const char* treeManNames[] = {"treeManDruid", "treeManRed", "treeManBlue", "treeManGreen"};

void show(Sprite* part, bool shown) {
    if (part)
        part->setVisible(shown);
}

/// What a tower has learnt must fit the ground that it now stands on.
void stepDown(VU5BattleLayer& battle, VU5UnitLayer* tower, VU5Field* cell) {
    battle.processOnTree(tower, cell);
    battle.hideTotems(tower);
    // Goes over a copy of the list, so the loop stays valid even if learning a skill again alters
    // the tower's own list.
    for (const VU5Skill* skill : std::vector{tower->skills})
        if (skill->learned && skill->getLevel() > 0)
            battle.processLearnSkill(tower, skill->skillId, skill->getLevel());
}

void walkAway(VU5BattleLayer& battle, VU5Field& cell, const GridPath& path, int power) {
    cell.cleanItem();
    VU5UnitLayer* treeMan = makeMonster(unit::TreeGreen, power);
    enlistAt(battle, treeMan, cell.getUnitPosition() + Point{0, 10});
    battle.processMonsterPath(path, treeMan, false);
    joinPath(treeMan);
    // Ends the state that treeMagic() began, now that the tree man is on his way.
    cell.isTreeMagic = false;
    // The mark is cleared as it is read, so the prize is given once for this cell.
    if (std::exchange(cell.secretMarkB, false))
        awardSecret(battle, UnderTheTreeSecret, item::SoulDiamond, cell.getCenter(), UnderTheTreeText);
}

} // namespace

void VU5BattleLayer::cleanAllTrees() {
    for (VU5Field* cell : fields)
        cell->cleanItem();
}

std::string VU5Field::getTreeName(int kind) {
    const char* const* name = rowAt(treeNames, kind);
    // An unknown kind gives an empty name. turnTreeMan() relies on the same answer from
    // getTreeManName() to refuse such a kind.
    return name ? *name : "";
}

std::string VU5Field::getTreeManName(int kind) {
    const char* const* name = rowAt(treeManNames, kind);
    return name ? *name : "";
}

bool VU5Field::hasCover(int kind) {
    // Tells whether the cover can be shown and hidden. Coral has a cover picture too, but one that
    // stays visible, so it counts as having none here.
    return !isOneOf(kind, treeKind::Stake, treeKind::Coral, treeKind::FireAltar, treeKind::Stone, treeKind::PoisonTank);
}

void VU5Field::createTree(int kind) {
    VU5BattleLayer& battle = *currentBattle();
    const Point foot = getCenter() + Point{0, -20};
    const int order = VU5BattleLayer::calZorder(foot);
    tree = make<VU5Tree>();
    tree->type = kind;
    // The trunk lies one step behind the depth of the foot and the cover one step before it, so
    // what is drawn at that depth appears between them.
    tree->image = battle.addMapSprite(getTreeName(kind) + ".png",
                                      foot + Point{0, kind == treeKind::PoisonTank ? -5.f : 0}, order - 1, FootAnchor);
    tree->shadow = battle.addMapSprite("shadow.png", foot + Point{0, 7});
    tree->shadow->setScale(0.7f);
    if (hasCover(kind) || kind == treeKind::Coral) {
        tree->cover = battle.addMapSprite(getTreeName(kind) + "Cover.png", foot, order + 1, FootAnchor);
        tree->cover->setVisible(kind == treeKind::Coral);
    }
    if (kind == treeKind::FireAltar)
        for (const float side : {-40.f, 40.f})
            battle.addMapSprite("littleFire1.png", foot + Point{side, 95}, order)
                ->runAction(act::repeatForever(frames("littleFire", 1, 6, battle.scaled(0.5f))));
}

void VU5Field::resetTreeImage() {
    // Needs a tree on the cell; turnTree() tests for it first.
    tree->image->setTexture(getTreeName(tree->type) + ".png");
    if (tree->cover)
        tree->cover->setTexture(getTreeName(tree->type) + "Cover.png");
    coverHide();
}

void VU5Field::coverShow() {
    if (tree && hasCover(tree->type))
        ::show(tree->cover, true);
}

void VU5Field::coverHide() {
    if (tree && hasCover(tree->type))
        ::show(tree->cover, false);
}

void VU5Field::turnTreeMan(int kind) {
    const std::string name = getTreeManName(kind);
    // Without a cover picture there is nothing to dress as the tree man's head, so the tree stays
    // as it is.
    if (!tree || !tree->cover || !canTreeMan || name.empty())
        return;
    isTreeMan = true;
    tree->image->setTexture(name + "Body.png");
    tree->cover->setTexture(name + "Cover.png");
    // Face and hands are made at the first change and merely hidden by turnTree(), so a later
    // change uses them again. The face lies before the cover, the hands behind it.
    if (!tree->face) {
        const int order = tree->cover->getLocalZOrder();
        tree->face =
            currentBattle()->addMapSprite("treeManFace.png", tree->image->getPosition(), order + 1, FootAnchor);
        tree->hands =
            currentBattle()->addMapSprite("treeHands1.png", tree->image->getPosition(), order - 1, FootAnchor);
    }
    for (Sprite* part : {tree->cover, tree->face, tree->hands})
        ::show(part, true);
}

void VU5Field::turnTree() {
    if (!tree)
        return;
    isTreeMan = false;
    // Restores the textures that turnTreeMan() replaced and hides the cover that it showed.
    resetTreeImage();
    ::show(tree->face, false);
    ::show(tree->hands, false);
    // The tower is still on the cell, so what it gets from the tree is worked out again.
    if (tower)
        currentBattle()->processOnTree(tower, this);
}

void VU5Field::treeMagic(const GridPath& path, int power) {
    VU5BattleLayer& battle = *currentBattle();
    // Takes the tree off the cell at once, so a second call during the animation finds none and
    // sends out no second tree man.
    if (const Strong<VU5Tree> uprooted = std::exchange(tree, nullptr)) {
        isTreeMagic = true;
        for (Sprite* part : {uprooted->shadow, uprooted->cover, uprooted->face, uprooted->hands})
            if (part)
                part->removeFromParent();
        // The trunk's picture carries the whole sequence, and the tree man appears after it is
        // gone. Path and power are captured as copies, because the last step runs long after this
        // call has returned.
        uprooted->image->runAction(
            act::sequence(frames("treeYellowMagic", 1, 6, battle.scaled(0.6f)), act::scaleTo(0, 1 / 1.2f),
                          frames("treeYellowMagic", 7, 10, battle.scaled(0.4f)), act::removeSelf(),
                          [=, this, &battle] { walkAway(battle, *this, path, power); }));
    }
    // Happens right away and not after the animation. The cell has no tree by now, so the tower is
    // reckoned as standing on the ground.
    if (tower)
        stepDown(battle, tower, this);
}

Rect VU5Field::getTreeRect() const {
    return Rect::around(getCenter(), {20, 20});
}
