/*
 * Handles taps on the ring of buttons around a cell, in two steps. clickButton turns away lost
 * towers and forbidden buttons, then runs FirstTap, which explains, previews or refuses and marks
 * the button as chosen, or SecondTap if it was already chosen, which carries the purchase, sale,
 * unlocking or learning out. Both build on RingTap, which fixes cell, tower, id and price for the
 * length of one tap. Skills that need a target set a placing flag instead, and the next tap on the
 * map completes them. Gold is tested on both taps for what costs something, since it can change in
 * between.
 */
#include "battle/effects/VU5EventNode.h"
#include "battle/input/ControlSteps.h"
#include "battle/input/VU5Button.h"
#include "battle/towers/TowerRules.h"
#include "framework/Labels.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/unit/VU5Upgrade.h"
#include "scenes/guide/VU5GuideEngine.h"
#include "tables/data/Lookup.h"

namespace {

// Row numbers passed to allText or formatText.
constexpr int ForbiddenText = 284;
constexpr int OpenedText = 286;
constexpr int ChestGemText = 287;
constexpr int KeysNeededText = 288;
constexpr int NoHeroText = 289;
constexpr int AlreadyLearnedText = 290;
constexpr int BearIsOutText = 291;
constexpr int NoJobStoneText = 292;
constexpr int HeroLimitText = 293;
constexpr int NotHurtEnoughText = 294;
constexpr int NoRoomForBearText = 296;
constexpr int PlaceBearText = 297;
constexpr int DebtUnpaidText = 300;
constexpr int OneFlagText = 301;

constexpr int HeroesPerPage = 10;
constexpr float BuildSeconds = 0.1f;
constexpr float SaleShare = 0.3f;

/// Whether an entry puts a new tower on the cell, as against changing the one that stands there.
bool isNewBuild(const VU5BattleLayer& battle, int type, const VU5Field& cell) {
    // Both taps ask this, so the preview and the purchase agree on what the button does. A
    // ShieldMan or Singer counts as a new build outside the arena; in the arena it does so only on
    // a shield slot.
    return battle.isDungeon || VU5Upgrade::isBase(type) || VU5Upgrade::isHero(type) || cell.hasWatcherCamp ||
           (isOneOf(type, unit::ShieldMan, unit::Singer) && (!battle.arenaStage || cell.isShieldSlot));
}

/// One tap on a button of the ring.
struct RingTap {
    // The button must have a cell, which clickButton has tested. A negative cost is raised to 0,
    // so a tap cannot add gold through its price.
    RingTap(VU5BattleLayer& battle, VU5Button& button)
        : battle(battle), button(button), cell(*button.cell), tower(cell.hasTower ? cell.tower.get() : nullptr),
          id(button.typeId), price(std::max(button.getCost(), 0)) {}

    void say(Point place, const std::string& text) const { battle.labelShowDefine(place, text); }
    VU5SkillModel::UseType useType() const { return global().getSkillModel(id)->useType; }

    /// Refuses to change a tower that a lesson holds back.
    bool isHeldBack(const char* refusal) const {
        // Without a tower there is nothing to hold back, so new builds on empty cells pass.
        const bool held = tower && tower->noUpgrade;
        if (held)
            say(tower->getUnitCenter(), refusal);
        return held;
    }

    bool isTooDear() const {
        const bool dear = price > battle.getGold();
        if (dear) {
            say(button.getPosition(), allText(NotEnoughGoldText));
            // Drops the choice as well, so a second tap that fails for want of gold does not leave
            // the button ready to buy.
            battle.recoverButtons();
        }
        return dear;
    }

    VU5BattleLayer& battle;
    VU5Button& button;
    // Must stay declared before tower, whose initializer reads it.
    VU5Field& cell;
    // Null when hasTower is false, even if cell.tower is set, as it can be for a ghost.
    VU5UnitLayer* const tower;
    const int id;
    const int price;
};

/// The first tap shows what a button would do and chooses it. A few buttons act at once.
class FirstTap : RingTap {
public:
    using RingTap::RingTap;

    void run() {
        switch (button.kind) {
        // choose also opens the detail panel, which a sale does not need, so it is hidden again.
        case ringKind::Sell: choose(); return battle.hideDetail();
        // isSelected tells that the heroes are showing, so the same button switches between heroes
        // and towers.
        case ringKind::HeroPage: return cell.isSelected ? showTowers() : showHeroes(0);
        // Wraps round: after page 2 of 3 comes (2 + 1) % 3 = 0. The lower bound of 1 avoids a
        // division by zero while no pages are known.
        case ringKind::NextPage: return showHeroes((battle.heroPage + 1) % std::max(battle.heroPages, 1));
        case ringKind::Unlock: return offerUnlocking();
        case ringKind::SoulAbility: return choose();
        case ringKind::Skill: return offerSkill();
        case ringKind::Job: return offerJob();
        case ringKind::Build: return offerTower();
        }
    }

private:
    void explain() {
        battle.recoverButtons();
        battle.showDetail(&button);
    }

    // explain resets the ring's buttons, so the mark has to be set after it or it would be lost.
    void choose() {
        explain();
        button.choosen();
    }

    // Explains the button without choosing it, so the next tap on it is a first tap again and
    // repeats the checks.
    void refuse(Point place, const std::string& reason) {
        say(place, reason);
        explain();
    }

    void showTowers() {
        cell.isSelected = false;
        battle.showButtons(baseTowerOffers(battle), &cell);
    }

    std::vector<int> heroesOnOffer() const {
        const VU5GuideEngine& guide = *VU5GuideEngine::getInstance();
        // The hero lesson offers a single hero, whatever the player has unlocked.
        if (guide.active && guide.teachId == lesson::Hero)
            return {unit::LightBlade};
        std::vector<int> heroes = towerInfo().getUnlockHeroList();
        if (battle.chapter == chapters::Spiders)
            std::erase_if(heroes, [this](int type) { return !battle.isInStaff(type); });
        return heroes;
    }

    void showHeroes(int page) {
        const std::vector<int> heroes = heroesOnOffer();
        const int count = static_cast<int>(heroes.size());
        battle.heroPage = page;
        // Rounds up: 23 heroes give (23 + 9) / 10 = 3 pages, and page 2 holds the indexes 20 to
        // 22.
        battle.heroPages = (count + HeroesPerPage - 1) / HeroesPerPage;
        std::vector<RingEntry> entries;
        for (int index = page * HeroesPerPage; index < std::min(count, (page + 1) * HeroesPerPage); ++index)
            entries.push_back({ringKind::Build, heroes[index]});
        // Leaves before isSelected is set, so the ring still counts as showing towers.
        if (entries.empty())
            return sayNoHero();
        if (page > 0)
            entries.push_back({ringKind::NextPage, 0});
        cell.isSelected = true;
        battle.showButtons(entries, &cell);
    }

    void sayNoHero() {
        Label* notice = makeLabel(allText(NoHeroText), {.size = 30, .position = cell.getUnitPosition()});
        battle.mapNode->addChild(notice, mapOrder::Ring + 10);
        notice->runAction(act::sequence(act::moveBy(1, {0, 100}), act::removeSelf()));
    }

    void offerUnlocking() {
        // The keys are only compared at this point; unlock takes them on the second tap.
        if (battle.getKey() >= cell.itemValue)
            choose();
        else
            refuse(cell.getCenter(), formatText(KeysNeededText, cell.itemValue));
    }

    void offerTower() {
        if (button.locked)
            return;
        // The limit is tested before the price, so a full staff is reported even to a player who
        // also lacks the gold.
        if (VU5Upgrade::isHero(id) && battle.getHeroBuild() >= battle.getHeroLimit())
            return refuse(cell.getCenter(), formatText(HeroLimitText, battle.getHeroLimit()));
        if (isTooDear() || isHeldBack("无法升级"))
            return;
        choose();
        battle.hideChooseArrows();
        const bool newBuild = isNewBuild(battle, id, cell);
        preview(id, newBuild);
        if (newBuild) {
            // The cell and any ghost on it are hidden so that the translucent figure does not
            // overlap them.
            cell.setVisible(false);
            if (cell.hasGhost && cell.tower)
                cell.tower->setVisible(false);
        } else if (isOneOf(id, unit::Druid, unit::Recluse)) {
            battle.showTreeArrows(battle.previewUnit);
        }
    }

    void offerJob() {
        if (isTooDear() || isHeldBack("无法觉醒"))
            return;
        choose();
        // The job does not alter the type before the second tap, so the current type is used to
        // show the range, without a second figure over the tower.
        preview(tower->getType(), false);
    }

    /// Shows how far a tower of that type would reach from the cell, and perhaps the tower itself.
    void preview(int type, bool withFigure) {
        // One figure is shared by all previews. It has to take its new type and place before the
        // later steps, which work from them.
        VU5UnitLayer& figure = *battle.previewUnit;
        figure.turnTo(type);
        figure.setPosition(cell.getUnitPosition());
        figure.setLocalZOrder(VU5BattleLayer::calZorder(figure.getPosition(), true));
        // Set before showRange, so that the range is worked out with the figure's tree state in
        // place.
        figure.onTree = figure.isArcher() && cell.isTree();
        figure.hideEffectAnimate();
        figure.image->setOpacity(200);
        figure.setVisible(withFigure);
        battle.processTowerOriginFace(&figure);
        // The range is shown even when the figure itself is kept hidden.
        battle.showRange(&figure);
    }

    void offerSkill() {
        const Point here = button.getPosition();
        // These two entries open a further ring and cost nothing by themselves, so they come
        // before the price test.
        if (tower && id == skill::ChangeJob)
            return showJobs();
        if (tower && id == skill::SoulAbility)
            return showSoulAbilities();
        if (tower && useType() == VU5SkillModel::Plain && tower->getLearnSkill(id))
            return refuse(here, allText(AlreadyLearnedText));
        if (id == skill::Bear && battle.ownSide->bearOut)
            return refuse(here, allText(BearIsOutText));
        if (isTooDear())
            return;
        // A passive skill is explained but not chosen, so it does not reach the second tap.
        switch (useType()) {
        case VU5SkillModel::Plain: return choose();
        case VU5SkillModel::Usable: return offerUsableSkill();
        case VU5SkillModel::Passive: return explain();
        }
    }

    void showChoices(int kind, const std::vector<int>& ids) {
        std::vector<RingEntry> entries;
        for (int choice : ids)
            entries.push_back({kind, choice});
        battle.hideButtons();
        battle.showButtons(entries, &cell);
    }

    void showJobs() {
        // The stone is only required now; takeJob spends it once a job is confirmed.
        if (battle.getJobStone() < 1)
            return refuse(button.getPosition(), allText(NoJobStoneText));
        showChoices(ringKind::Job, VU5Upgrade::getJobList(tower->getType(), tower->job));
    }

    void showSoulAbilities() {
        if (!tower->canGetSoulAbi())
            return refuse(button.getPosition(), "等级不够");
        // The random choices are drawn once and kept until one is learned. Closing and reopening
        // the ring therefore shows the same ones instead of drawing again.
        if (!tower->soulChoicePending)
            tower->setRandomSoulAbi();
        showChoices(ringKind::SoulAbility, tower->soulChoices);
    }

    void offerUsableSkill() {
        // The range tests rely on the numeric order of the skill ids. An id placed inside one of
        // these ranges will need a second tap as well.
        const bool needsConfirming = isBetween(id, skill::UpFighter, skill::UpPriest) ||
                                     isBetween(id, skill::StormBig, skill::TrapTar) ||
                                     isOneOf(id, skill::Key, skill::Key2, skill::SeaBlessing);
        if (needsConfirming)
            return choose();
        switch (id) {
        case skill::BattleFlag:
            return battle.ownSide->flagPlanted ? refuse(tower->getUnitCenter(), allText(OneFlagText)) : choose();
        case skill::Loan:
            return tower->isSkillReady(id) ? choose() : refuse(tower->getUnitCenter(), allText(DebtUnpaidText));
        case skill::Bear: return beginPlacingBear();
        case skill::Spout: return offerMerging();
        // Nothing is paid yet. The flag hands the next tap on the map to placeWhirlwind, which
        // charges for the storm.
        case skill::StormSmall: battle.whirlwindPlacing = true; return closeRing(battle);
        case skill::LeaveTree:
            if (tower->shapeLocked)
                return explain();
            if (static_cast<float>(tower->hp) < tower->getHpMax())
                return refuse(tower->getUnitCenter(), allText(NotHurtEnoughText));
            break;
        }
        // Skills that have not returned by now act on this first tap, so the button is reset
        // instead of being chosen.
        battle.processClickUsableButton(&cell, id, &button);
        battle.recoverButtons();
        if (id == skill::ShieldRaise)
            battle.showDetail(&button);
    }

    void beginPlacingBear() {
        if (battle.noFreeShieldField())
            return say(button.getPosition(), allText(NoRoomForBearText));
        // Like the small storm, the bear is paid for when it is placed; a tap that gives the
        // placing up costs nothing.
        battle.bearPlacing = true;
        // The ring closes first, so that the cancel sign and the grids shown next are not cleared
        // along with it.
        closeRing(battle);
        tower->showCancel(allText(PlaceBearText));
        battle.showShieldGrids();
    }

    void offerMerging() {
        if (!tower->canPirateUp())
            return refuse(tower->getUnitCenter(), allText(PirateAtTopText));
        if (tower->diving)
            return refuse(tower->getUnitCenter(), "无法合成");
        const FieldList partners = findMergePartners(*tower);
        if (partners.size() < PartnersPerMerge)
            return refuse(tower->getUnitCenter(), allText(TooFewPiratesText));
        // The flag lets the player swap partners with further taps on the map. The button is
        // chosen as well, so tapping Spout again confirms the merge through clickButton.
        if (mergesFromAfar(*tower)) {
            battle.pirateMergeChoosing = true;
            battle.ownSide->pirateUnit = tower;
        }
        choose();
        for (int index = 0; index < PartnersPerMerge; ++index)
            battle.addPirateArrow(partners[index]);
    }
};

/// The second tap carries the chosen button out and pays for it.
class SecondTap : RingTap {
public:
    using RingTap::RingTap;

    void run() {
        // Gold may have gone since the first tap, to a card or a hired bomber.
        if (isTooDear())
            return;
        switch (button.kind) {
        case ringKind::Build: return buyTower();
        case ringKind::Skill: return useType() == VU5SkillModel::Usable ? useSkill() : learnSkill();
        case ringKind::Sell: return sell();
        case ringKind::Unlock: return unlock();
        case ringKind::Job: return takeJob();
        case ringKind::SoulAbility: return learnSoulAbility();
        }
    }

private:
    void buyTower() {
        const bool newBuild = isNewBuild(battle, id, cell);
        if (newBuild && cell.isRebornCell)
            say(cell.getCenter(), allText(SkeletonHoldsCellText));
        // The cell may have changed since the first tap. A new build needs a cell with neither
        // tower nor rising skeleton, an upgrade needs its tower; otherwise the selection is
        // dropped before anything is paid.
        if (newBuild ? cell.isRebornCell || tower : !tower)
            return dropSelection(battle);
        if (isHeldBack("无法升级"))
            return;

        if (newBuild)
            startBuilding();
        else
            upgrade();
        // Charged on the tap, although a new tower may appear a moment later.
        payPurchase(battle, price);
        // The exchange empties the button's share, so the same gears cannot be taken twice.
        if (const int gears = std::exchange(button.gearShare, 0); gears > 0) {
            battle.ownSide->setGear(battle.ownSide->getGear() - gears);
            battle.updateGear();
        }
        dropSelection(battle);
    }

    void upgrade() {
        // The cost adds up over upgrades, because a sale is worked out from the total: 100 for the
        // build and 150 for an upgrade make 250.
        tower->setCoinCost(tower->getCoinCost() + price);
        battle.processTowerUpgrade(tower, id);
        if (!battle.paused)
            showUpgrade(battle, *tower);
    }

    void startBuilding() {
        // Captures pointers and values instead of this, since the tap object is gone when the
        // delayed call runs. The ghost is displaced right away, while the lambda is being made,
        // and its bonus is carried along until the tower exists.
        const auto finish = [battle = &battle, cell = &cell, type = id, price = price,
                             inherited = displaceGhost(battle, cell)] {
            VU5UnitLayer* built = battle->buildTower(type, cell, &battle->ownSide->units);
            built->setCoinCost(built->getCoinCost() + price);
            built->bonusDemage = inherited;
            cell->isTapped = battle->dungeonBuilding = false;
        };
        // While the battle is paused the tower is built at once, without the delay and its
        // effects.
        if (battle.paused)
            return finish();
        // Marks the cell as busy until finish clears it.
        cell.isTapped = true;
        battle.dungeonBuilding = battle.mode == battleMode::Dungeon;
        battle.buildAnimate(cell.getUnitPosition(), mapOrder::Effect);
        battle.after(BuildSeconds, [battle = &battle, place = cell.getCenter(), type = id, finish] {
            battle->buildSmokeAnimation(place);
            VU5Sound::buildSound(type);
            finish();
        });
    }

    void useSkill() {
        battle.hideGrids();
        battle.processClickUsableButton(&cell, id, &button);
        battle.hideButtons();
        battle.hideDetail();
        battle.hideRange();
    }

    void learnSkill() {
        // With no tower or no such skill the method returns before any gold is taken.
        VU5Skill* learned = tower ? tower->getSkill(id) : nullptr;
        if (!learned)
            return;
        // A battery upgrade can be bought repeatedly and counts as learned only with the step that
        // reaches the top. With a maximum of 4, buying at level 2 gives 3 >= 4, false; at level 3
        // it gives 4 >= 4, true. The test must come before processLearnSkill, which may raise the
        // level.
        learned->learned = id != skill::BatteryUpgrade || tower->getBatteryLevel() + 1 >= tower->getBatteryLevelMAX();
        battle.processLearnSkill(tower, id, learned->getLevel());
        battle.hideDetail();
        payPurchase(battle, price);
        button.reset();
        showUpgrade(battle, *tower);
    }

    void sell() {
        if (tower)
            sellTower();
        else if (cell.hasTrap)
            cell.clearTrap();
        dropSelection(battle);
    }

    /// Until the first wave a sale takes the build back; from then on it returns only a part of the price.
    void sellTower() {
        // The maximum loses its fraction so that whole hit points can reach a full share: 100 of
        // 100.7 counts as 1. The lower bound of 1 avoids dividing by zero.
        const float health = static_cast<float>(tower->hp) / std::max(std::trunc(tower->getHpMax()), 1.0f);
        int refund = static_cast<int>(static_cast<float>(tower->getCoinCost()) * health);
        battle.buildCheckTally = std::max(battle.buildCheckTally - 1, 0);
        // A tower that cost 200 and has half its health refunds 100, or 30 once the battle runs.
        // In the fog chapter the lower rate applies from the start, and the build stays counted.
        if (battle.battleRunning || battle.chapter == chapters::Fog)
            refund = static_cast<int>(static_cast<float>(refund) * SaleShare);
        else
            uncountBuild();
        if (tower->isType(unit::Pirate) && battle.ownSide->gift32L1)
            battle.ownSide->pirateBuildCount = std::max(battle.ownSide->pirateBuildCount - 1, 0);

        battle.addGold(refund, tower->getUnitCenter());
        earnGold(battle, refund);
        // The tower's health, cost, type and position are all read before this call, which takes
        // it off the cell. The maze route is worked out afterwards, when the cell is free again.
        battle.unBuildTower(&cell);
        if (battle.mazeMap)
            battle.processAStarPathWhenTowerBuild(&cell);
    }

    void uncountBuild() {
        battle.setBuild(std::max(battle.getBuild() - 1, 0));
        if (battle.arenaStage && VU5TowerInfo::isTower(tower->getType()))
            battle.setArenaBuildNum(std::max(battle.getArenaBuildNum() - 1, 0));
        // Takes back what the build added to the task and class counts, hence the -1.
        countForTask(battle, *tower, -1);
        countClass(battle, *tower, -1);
    }

    void unlock() {
        constexpr int GoldenChestSecret = 10;
        // offerUnlocking has compared the keys with itemValue on the first tap.
        battle.setKey(battle.getKey() - cell.itemValue);
        emptyChest(battle, cell);
        if (cell.showsOpenTip)
            say(cell.getCenter(), allText(OpenedText));
        if (cell.itemType == cellItem::BridgeSwitch)
            turnBridge();
        else if (cell.itemType == cellItem::Jail)
            freePrisoner();
        else if (cell.itemType == cellItem::GoldenChest)
            awardSecret(battle, GoldenChestSecret, item::SoulDiamond, cell.getCenter() + Point{0, 100}, ChestGemText);
        closeRing(battle);
    }

    void turnBridge() {
        battle.bridgeRotate();
        if (const VU5Field* gap = battle.getField(6, 5)) {
            VU5EventNode* pit = VU5EventNode::create();
            pit->setPosition(gap->getCenter());
            battle.mapNode->addChild(pit);
            pit->drop();
        }
        // Called after the bridge has turned, so that the routes are changed to suit its new
        // position.
        battle.changeWay();
    }

    void freePrisoner() {
        // Opens the cell for building before the prisoner is put on it as a tower.
        cell.canBuild = true;
        if (cell.itemSprite)
            cell.itemSprite->runAction(act::fadeOut(0.5f));
        VU5UnitLayer* freed = battle.buildTower(cell.itemUnitType, &cell, &battle.ownSide->units);
        freed->freedPrisoner = true;
        VU5Sound::playOtherEffect(sound::Jail);
        // A freed shopper also receives the two key skills, which the ring then offers as skills
        // needing a second tap.
        if (freed->isType(unit::Shopper)) {
            freed->addSkill(skill::Key, 1);
            freed->addSkill(skill::Key2, 1);
        }
    }

    void takeJob() {
        if (isHeldBack("无法觉醒"))
            return;
        battle.processTowerJob(tower, id);
        battle.labelShow(tower->getUnitCenter(), statusLabel::Job);
        showUpgrade(battle, *tower);
        payPurchase(battle, price);
        // One stone is spent per job, matching the minimum of 1 that showJobs asks for.
        battle.setJobStone(battle.getJobStone() - 1);
        battle.updateJob();
        dropSelection(battle);
    }

    void learnSoulAbility() {
        // The new ability starts at the level that the SoulAbility entry has reached.
        const int level = tower->getSkillLevel(skill::SoulAbility);
        tower->addSkill(id, level);
        auto& skills = tower->skills;
        const auto menu = std::ranges::find(skills, tower->getSkill(skill::SoulAbility), &Strong<VU5Skill>::get);
        // Moves the ability just added from the end of the list into the place of the SoulAbility
        // entry, which shifts back by one: [A, S, B, N] becomes [A, N, S, B]. It relies on
        // addSkill appending. If there is no such entry, the ability goes to the front.
        std::rotate(menu == skills.end() ? skills.begin() : menu, skills.end() - 1, skills.end());

        tower->soulChoices.clear();
        // Lets showSoulAbilities draw fresh choices next time.
        tower->soulChoicePending = false;
        // The flags are indexed from SoulSiphon, so the soul ability ids must follow it without
        // gaps.
        tower->soulAbilities.at(id - skill::SoulSiphon) = true;
        battle.processLearnSkill(tower, id, level);
        battle.upgradeAnimationGreen(tower->getUnitCenter(), tower->getLocalZOrder() + 1);
        dropSelection(battle);
    }
};

} // namespace

void VU5BattleLayer::clickButton(VU5Button* button) {
    // A button can outlive its tower. In that case the ring is closed and the tap ends, before any
    // step uses the missing tower.
    if (!button->cell || closeRingOfLostTower(*this))
        return;
    if (button->kind == ringKind::Forbidden) {
        labelShowDefine(button->getPosition(), allText(ForbiddenText));
        VU5Sound::playOtherEffect(sound::Wrong);
        return;
    }
    VU5Sound::playOtherEffect(sound::Click);
    // The chosen mark alone separates the two steps, so whatever resets the buttons also sends the
    // player back to the first one.
    if (button->chosen)
        SecondTap{*this, *button}.run();
    else
        FirstTap{*this, *button}.run();
}

void VU5BattleLayer::formate(VU5UnitLayer* unit) {
    // Works on the data of the unit's own side, which need not be the player's.
    getBattleData(unit->side)->formate(unit);
}
