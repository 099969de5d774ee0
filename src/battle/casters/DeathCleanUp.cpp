/*
 * Takes one unit out of a running battle, whether it was killed or goes with hit points left.
 * clearDataWhenDie() lets it through once and builds a Departure, whose run() works in a fixed
 * order: the unit falls still, its skills, chains, lists, cell and captives are settled, then
 * other units forget it, and last the projectiles do. The steps share the battle, the unit and the
 * data of both sides, and several rely on what an earlier one has lowered or removed. Followers
 * that go at once pass through the same entry point, so departures can nest.
 */
#include "battle/casters/Casting.h"
#include "battle/records/VU5Shield.h"
#include "battle/waves/VU5WaveManager.h"
#include "framework/widgets/VU5DefineProgress.h"
#include "model/skill/VU5SkillModel.h"

using namespace casting;

namespace {

/// Clears a link if it names the unit, and tells whether it did.
bool forget(Weak<VU5UnitLayer>& link, const VU5UnitLayer& unit) {
    // An empty link, or one to another unit, is left as it is, so callers can offer a link without
    // testing it first.
    if (link != &unit)
        return false;
    link = nullptr;
    return true;
}

template <typename Link>
void discard(Link& node) {
    // An empty link is passed over, so the caller need not know whether the unit ever had this
    // picture.
    if (node)
        node->removeFromParent();
    node = nullptr;
}

/// One unit's leaving of the battle: the ties to cut, and what its going sets off.
class Departure {
public:
    // A side is a bool, so !unit.side names the opponents. Both records are looked up once and
    // stay bound for the whole departure, even if a later step changes unit.side. The battle must
    // hold data for both sides.
    Departure(VU5BattleLayer& battle, VU5UnitLayer& unit)
        : battle{battle}, unit{unit}, side{*battle.getBattleData(unit.side)}, foes{*battle.getBattleData(!unit.side)} {}

    // The order matters: giveUpSkills() lowers the counts that leaveAvengers() reads, leaveStorm()
    // needs the cell that leaveCell() takes away, and leaveSide() must come before leaveCell()
    // rewards the allies that remain.
    void run() {
        stop();
        removeOwnPictures();
        settleBossFight();
        giveUpSkills();
        endWorksOfKind();
        breakChains();
        leaveStorm();
        leaveStageLists();
        leaveSideLists();
        leaveSide();
        leaveCell();
        freeCaptives();
        partFromKin();
        endDominance();
        dropShields();
        beForgottenByUnits();
        // Souls and dragon food come only from a unit not marked as reached, and only outside PvP;
        // burst() runs in either case.
        if (!unit.reached && !battle.isPvp()) {
            yieldSoul();
            feedDragons();
        }
        burst();
        // Comes last so that balls and areas which earlier steps added to the battle's lists are
        // searched for the unit as well.
        beForgottenByProjectiles();
    }

private:
    void stop() {
        // Threads and scheduled callbacks stop first, so that none of them works on a unit already
        // half taken apart.
        unit.stopAllThread();
        unit.logicThreadStop();
        unit.unschedule(&VU5UnitLayer::fixThread);
        unit.unschedule(&VU5UnitLayer::reachThread);
        if (unit.holdsLights)
            unit.processLights();
        unit.hidePlague();
        if (forget(battle.chosenMonster, unit))
            unit.unChoose();
    }

    void removeOwnPictures() {
        for (auto* picture : {&unit.sightSprite, &unit.phantomRider, &unit.aimLine})
            discard(*picture);
        if (unit.isType(unit::LightBlade))
            discard(unit.wheelSprite);
        discard(unit.soulLabel);
        discard(unit.soulBar);
        discard(unit.soulBarBack);
        // Clearing the list alone would leave the totems' nodes with their parent, so each is
        // taken off the map first.
        for (Node* totem : unit.totems)
            totem->removeFromParent();
        unit.totems.clear();
        if (!unit.piranhas.empty())
            unit.cleanPiranhas();
    }

    void hideBossBar() {
        if (battle.bossBar)
            battle.bossBar->setVisible(false);
    }

    void settleBossFight() {
        if ((unit.foreverWaveBoss || unit.isType(unit::NagaPrince)) && battle.waveManager)
            battle.waveManager->stop();
        if (unit.isAbilityLeader)
            hideBossBar();
        if (!unit.isBoss)
            return;
        if (unit.isType(unit::SlimeKing))
            battle.slimeEnd();
        // On Hell difficulty a Worm piece that is not the head leaves the bar showing. A boss in
        // bossGroup goes the other way, where the bar lasts until the group is empty.
        const bool hellSegment = battle.difficulty == difficulties::Hell && unit.isType(unit::Worm) && !unit.isWormHead;
        if (battle.bossGroup.contains(&unit))
            leaveBossGroup();
        else if (!hellSegment)
            hideBossBar();
    }

    /// The group's job stone is won only when all of it has been killed.
    void leaveBossGroup() {
        // Hit points left mean the unit goes without being killed, and that costs the whole group
        // its stone: the flag falls on every member, so a later kill of the last one pays nothing.
        // Of three bosses, one leaving alive and two killed earn no stone; three killed earn one,
        // paid while the size is still 1, before the removal below.
        if (unit.hp > 0) {
            for (VU5UnitLayer* boss : battle.bossGroup)
                boss->groupJobStone = false;
        } else if (unit.groupJobStone && battle.bossGroup.size() == 1) {
            battle.setJobStone(battle.getJobStone() + 1);
            battle.updateJob();
            battle.addJobStone(unit.getUnitCenter());
        }
        battle.bossGroup.remove(&unit);
        battle.bossGroupHpMax = 0;
        // While others of the group remain, the bar and the wave flag stay as they are.
        if (!battle.bossGroup.empty())
            return;
        hideBossBar();
        if (battle.stageEndless)
            battle.bossWaveActive = false;
    }

    void giveUpSkills() {
        for (VU5Skill* held : unit.skills) {
            // A shared skill is counted by its holders. With holderCount at 2, the first departure
            // lowers it to 1 and the skill stays public; the second brings it to 0 and takes it
            // off the side's list. The holder's link is emptied in the same step, so it cannot be
            // counted down twice.
            VU5Skill* shared = std::exchange(held->sharedInstance, nullptr);
            if (shared && --shared->holderCount <= 0)
                side.publicSkills.remove(shared);
            // Only learned co-skills lower the side's count, which stops at 0.
            if (held->learned && VU5SkillModel::isCoSkill(held->skillId))
                side.coSkillCounts[held->skillId] = std::max(side.coSkillCounts[held->skillId] - 1, 0);
        }
        if (unit.hasInterest)
            --side.interestLevel;
    }

    // Ends what only certain types keep going. The unit still stands in its side's list here,
    // since leaveSide() runs later.
    void endWorksOfKind() {
        switch (unit.getType()) {
        case unit::Medusa: unit.unStoneAll(); break;
        case unit::Stalker: leaveLegacy(); break;
        case unit::Druid:
        case unit::Recluse: putTreesToSleep(); break;
        case unit::Bear: side.bearOut = false; break;
        case unit::Captain: sinkDecoys(); break;
        case unit::ShadowSong: leaveAvengers(); break;
        case unit::ShadowDragon: battle.removeGhosts(&unit); break;
        case unit::Necromancer:
            // The side has one knight link, and the knight may serve another necromancer; only its
            // own master takes it along.
            if (side.skeletonKnight && side.skeletonKnight->master == &unit)
                dismiss(side.skeletonKnight);
            break;
        case unit::SoulMage:
            if (battle.isPvp())
                battle.createSoulAttackFrom(&unit);
            unit.hasPet = false;
            // The link is emptied before the pet departs, so the nested departure finds a master
            // that no longer points at the pet.
            dismiss(std::exchange(unit.pet, nullptr));
            break;
        case unit::LightBlade:
            battle.isPvp() ? battle.clearBladeMasterRoarPvP(&unit) : battle.clearBladeMasterRoar(&unit);
            break;
        case unit::Pirate:
            unit.hasPiranha = false;
            battle.processDataPiranhas(unit.side);
            break;
        case unit::SailorRepair:
            // A row outside fixRows, such as a negative one, means there is nothing to free.
            if (unit.fixRow >= 0 && unit.fixRow < std::ssize(battle.fixRows))
                battle.fixRows[unit.fixRow] = false;
            break;
        }
        if (unit.teamAttacking)
            unit.enemyTeamAttackEnd();
    }

    /// Takes a follower off the map at once.
    void dismiss(VU5UnitLayer* follower) {
        if (!follower)
            return;
        // Runs the follower's whole departure; its leftBattle flag ends the recursion if the two
        // units lead back to each other. The plain pointer still names the follower afterwards,
        // although the departure may have cleared the link it was taken from.
        battle.clearDataWhenDie(follower);
        battle.safeRelease(follower);
    }

    /// A gifted stalker's last gold pays for a last bombardment.
    void leaveLegacy() {
        // Happens only in PvP and from gift level 2 on.
        if (!battle.isPvp() || unit.getGiftLevel() < 2)
            return;
        // The cast drops the fraction: a learned value of 100 gives 100 / 15 + 25 = 31.67, so the
        // side gains 31. The gold is added before doUltra() so that it is there to be spent.
        side.setGold(side.getGold() + static_cast<int>(learnedValue(&unit, skill::Loan) / 15.0 + 25));
        if (unit.side == OwnSide)
            battle.updateThiefGold();
        unit.doUltra();
    }

    void putTreesToSleep() {
        // Noted before the list is cleared, because the map's trees are activated anew only if
        // this unit had some. The side's tree data is reset either way.
        const bool hadTrees = !unit.activatedTrees.empty();
        for (VU5Field* cell : unit.activatedTrees) {
            cell->canTreeMan = false;
            cell->turnTree();
            const Point foot = cell->getCenter() + Point{5, -30};
            battle.ghostBeginSmoke(foot, VU5BattleLayer::calZorder(foot));
        }
        unit.activatedTrees.clear();
        if (hadTrees)
            battle.allMapActivateTrees(side.units);
        battle.resetBattleDataTree(&side);
    }

    void sinkDecoys() {
        // The departing captain leaves the list first, so the loop below marks only the others.
        // They are flagged as removed, not dismissed on the spot, and only if this captain has
        // tiredAtHalf set.
        battle.captains.remove(&unit);
        if (!unit.tiredAtHalf)
            return;
        for (VU5UnitLayer* decoy : battle.captains)
            decoy->removed = true;
        battle.captains.clear();
    }

    void leaveAvengers() {
        side.avengers.remove(&unit);
        unit.chakramBalls.clear();
        // giveUpSkills() has already taken this unit's share off the count, so a value above 0
        // means the skill is still held on this side and the pieces stay.
        if (side.coSkillCounts[skill::Avenge] > 0)
            return;
        for (Sprite* piece : side.avengePieces)
            piece->runAction(act::sequence(act::fadeOut(battle.scaled(0.6f)), act::removeSelf()));
        side.avengePieces.clear();
    }

    /// The prisoners' chain, the soul line and the energy net.
    void breakChains() {
        // The lead of the pair is told that the chain broke, so it has to be picked before the
        // loop resets chainLead on both prisoners.
        if (VU5UnitLayer* partner = unit.chainPartner) {
            (unit.chainLead ? &unit : partner)->skeletonChainBroken();
            for (VU5UnitLayer* prisoner : {&unit, partner}) {
                prisoner->hideChainsEffect();
                prisoner->chained = prisoner->chainLead = false;
                prisoner->chainPartner = nullptr;
            }
        }
        // Either end of the line may be the one that leaves: a linked unit is its own drawer,
        // otherwise soulSource names it.
        if (VU5UnitLayer* drawer = unit.soulLinked ? &unit : unit.soulSource.get()) {
            drawer->clearPurpleLine();
            drawer->soulLineEnd();
        }
        // Both towers are released whichever of them goes, and an empty end is skipped. The ball
        // is only marked as over, not taken out of the battle here.
        if (VU5Ball* net = unit.inEnergyNet ? unit.energyNet.get() : nullptr) {
            for (auto* end : {&net->netUnitA, &net->netUnitB}) {
                if (VU5UnitLayer* tower = std::exchange(*end, nullptr)) {
                    tower->inEnergyNet = false;
                    tower->energyNet = nullptr;
                }
            }
            net->isOver = true;
        }
    }

    // If stormTime is left, a storm ball of the opposing side is set loose where the unit stood.
    // It lives for 1500 in PvP and 100 elsewhere, and the fog on the unit's cell is cleared.
    void leaveStorm() {
        if (unit.stormTime <= 0)
            return;
        VU5Ball* storm = makeBall(ballKind::Storm, !unit.side, 100);
        storm->animate(battle.getShift());
        launch(battle, storm, unit.getPosition(), VU5BattleLayer::calZorder(unit.getPosition()) + 26);
        storm->setLifetime(battle.isPvp() ? 1500 : 100);
        if (VU5Field* cell = unit.getCurrentField())
            cell->cleanAllFog();
    }

    void leaveStageLists() {
        // True only if the unit was on the list and was the last one there, so a unit that never
        // belonged to an empty list sets nothing off. The call also does the removing, so its
        // place within a condition matters.
        const auto wasLastOf = [this](UnitLinks& list) { return list.remove(&unit) && list.empty(); };
        // The flag is tested first, so without hellT01Flag this list is not touched. The delayed
        // step copies bossPower because the unit may be gone when it runs.
        if (battle.hellT01Flag && wasLastOf(battle.ironDoorParts) && !battle.stageEndless)
            battle.after(1, [&battle = battle, power = unit.bossPower] { battle.createT01(power); });
        if (wasLastOf(battle.vines))
            battle.branchHold = false;
        // Here the removal comes before the flag, so the unit leaves the brambles whatever
        // tideFlag says.
        if (wasLastOf(battle.brambles) && battle.tideFlag)
            battle.bossDefeated = true;
        battle.nightPrisons.remove(&unit);
        battle.conveyGates.remove(&unit);
    }

    void leaveSideLists() {
        if (unit.isUndead())
            --side.undeadCount;
        if (forget(side.pvpUnit28, unit))
            side.SpringMansClear();
        // Must be asked before the loop further down takes the unit off springUnits.
        if (side.springUnits.contains(&unit))
            unit.springEnd();
        const bool protectorGone = forget(side.pvpUnit25, unit);
        // The defence ends with either partner, the protector in pvpUnit25 or the protected unit
        // itself, and the link is emptied before defenseDown() runs.
        if (side.protectedUnit && (protectorGone || side.protectedUnit == &unit))
            std::exchange(side.protectedUnit, nullptr)->defenseDown();
        if (forget(side.defendedUnit, unit))
            unit.defenseDown();
        forget(side.skeletonKnight, unit);
        for (UnitLinks* list :
             {&side.springUnits, &side.slamUnits, &side.blueTrees, &side.dragons, &side.soulSorbers, &side.treeDruids,
              &side.treePriests, &side.dreadLords, &side.sirens, &side.ghouls, &side.lifeStealers})
            list->remove(&unit);
        // The opponents' trees and furnace keep links to this unit too, so clearing its own side
        // is not enough.
        for (VU5UnitLayer* tree : foes.blueTrees)
            tree->boundUnits.remove(&unit);
        if (foes.furnaceUnit)
            foes.furnaceUnit->furnaceVictims.remove(&unit);
        // Either side may have the unit in focus, and the stamp count starts over when that focus
        // is lost.
        for (VU5BattleData* data : {&side, &foes}) {
            if (forget(data->focusUnit, unit))
                data->stampCounter = 0;
        }
    }

    void leaveSide() {
        // Both lists are searched, so the outcome does not rest on unit.side: the side opposite
        // the list that held the unit gets the kill. Ghosts, copies and shadow clones leave the
        // list without being counted.
        for (bool listSide : {EnemySide, OwnSide}) {
            VU5BattleData& loser = *battle.getBattleData(listSide);
            if (loser.units.remove(&unit) && battle.isPvp() && !unit.isGhostOrCopy() && !unit.shadowClone)
                countKill(*battle.getBattleData(!listSide), loser);
        }
        const auto isBard = [](const VU5UnitLayer* other) { return other->isType(unit::Bard); };
        // The unit is off the list by now, so a bard found here is another one and the cloud
        // stays.
        if (isBard(&unit) && !side.units.findIf(isBard))
            battle.unCloud(side.cloudField, &unit);
    }

    static void countKill(VU5BattleData& killer, VU5BattleData& loser) {
        ++killer.pvpKillCount;
        --loser.pvpUnitCount;
        // The berserker regains 30 percent of its maximum, for example 300 of 1000, unless it has
        // left the battle itself.
        if (VU5UnitLayer* berserker = killer.pvpUnit12; berserker && killer.pvpKillHeals && !berserker->leftBattle)
            berserker->healed(static_cast<int>(0.3f * berserker->getHpMax()));
    }

    void leaveCell() {
        // Every cell is searched, because these links need not sit on the unit's currentField.
        for (VU5Field* cell : battle.fields) {
            forget(cell->movingUnit, unit);
            forget(cell->spiderEgg, unit);
            if (cell->spiderNet == &unit)
                cell->clearSpiderNet();
        }
        if (battle.isPvp()) {
            unit.moveTargetField = nullptr;
            unit.movingToCell = false;
            if (unit.isHero() && unit.cellBound)
                feedAbyss();
        }

        // From here on the unit has no cell. One that stood on none is finished at this point.
        VU5Field* cell = std::exchange(unit.currentField, nullptr);
        if (!cell)
            return;
        if (unit.onBramble)
            cell->canBuild = true;
        // The tower link has to be cleared before the tests of cell->tower below, which ask
        // whether another unit now holds the cell.
        if (forget(cell->tower, unit))
            cell->hasTower = cell->hasGhost = false;
        if (unit.onTree && !cell->tower)
            cell->coverHide(); // no archer stands in the crown any more
        if (unit.diving)
            cell->hideWater();
        // If the raiser is the departing unit, leftBattle rules it out, as that flag was set
        // before run() began.
        VU5UnitLayer* raiser = battle.isPvp() ? side.pvpUnit33.get() : nullptr;
        const bool canRaise = raiser && raiser->getGiftLevel() > 2 && !raiser->isDead() && !raiser->leftBattle;
        if (canRaise && !unit.isGhostOrCopy() && !cell->tower)
            battle.buildGhost(cell, raiser);
    }

    void feedAbyss() {
        // The fallen hero is already off its side's list, so it gains no stacks from its own end.
        for (VU5UnitLayer* ally : side.units) {
            if (ally->effectOn(equipEffect::Abyss))
                ally->killStacks += 8;
        }
    }

    void freeCaptives() {
        if (VU5UnitLayer* carrier = std::exchange(unit.grenadeTarget, nullptr))
            carrier->grenaded = false;
        VU5UnitLayer* captive = std::exchange(unit.prisoner, nullptr);
        if (!captive)
            return;
        // These two captors have a release of their own that settles everything. For other captors
        // the three flags are cleared by hand, and a SpiderNet's victim is also made visible
        // again.
        if (unit.isBonePrison || unit.isNightCurse) {
            captive->unBonePrison();
            return;
        }
        captive->frozenInIce = captive->untouchable = captive->stunned = false;
        if (unit.isType(unit::SpiderNet))
            cutOutOfWeb(*captive);
    }

    void cutOutOfWeb(VU5UnitLayer& captive) {
        constexpr int FreedWatcherSecret = 33;
        captive.setVisible(true);
        captive.idleAnimate();
        if (battle.chapter == chapters::Spiders && battle.stage == 0 && battle.isSecretOpen(FreedWatcherSecret))
            battle.currentSecretIndex = FreedWatcherSecret;
    }

    void partFromKin() {
        unit.linkedUnit = nullptr;
        unit.linked = false;
        if (VU5UnitLayer* master = unit.master) {
            // The slot around the master is given back so that another follower can take it; a
            // negative slot means there is none to free.
            if (unit.aroundSlot >= 0 && unit.hasMaster)
                master->freeAround(unit.aroundSlot);
            master->pets.remove(&unit);
        }
        // Pets of these three types lose their master at once, so they cannot reach back to it,
        // but are only flagged as removed instead of being dismissed here.
        if (unit.isType(unit::Necromancer, unit::DeathEater, unit::DragonKnight)) {
            for (VU5UnitLayer* pet : unit.pets) {
                pet->master = nullptr;
                pet->hasMaster = false;
                pet->removed = true;
            }
        }
        if (unit.copying)
            unit.copyEnd();
        if (unit.ghostsShown)
            unit.ghostEnd();
        if (unit.untargetable ||
            unit.isType(unit::BillyTheLord, unit::Leviathan, unit::DevilLeftArm, unit::DevilRightArm, unit::Devil))
            unit.removeComponents();
    }

    void endDominance() {
        // Taunt and charm are undone from both ends: first as the victim of another unit, then as
        // the one holding others.
        if (unit.taunted && unit.taunter)
            unit.taunter->freeTaunted(&unit);
        if (unit.isTaunt())
            unit.freeAllTaunted();
        unit.tauntedUnits.clear();
        if (unit.charmed && unit.charmer)
            unit.charmer->freeCharm(&unit);
        if (unit.charming)
            unit.freeAllCharm();
        for (VU5UnitLayer* sniper : unit.stampList)
            loseAim(*sniper);
    }

    static void loseAim(VU5UnitLayer& sniper) {
        sniper.cleanStampTarget();
        sniper.unAim();
    }

    /// The shield it holds goes with it, so that its giver may give another.
    void dropShields() {
        // A shield this unit gave to another stays up and merely loses its caster.
        if (VU5Shield* given = std::exchange(unit.givenShield, nullptr))
            given->caster = nullptr;
        // The local Strong keeps the shield alive until dismiss() returns, since the unit's own
        // link is emptied first.
        if (const Strong<VU5Shield> held = std::exchange(unit.shield, nullptr))
            held->dismiss();
    }

    void beForgottenByUnits() {
        battle.clearTearAttackers(&unit);
        for (const UnitList* units : {&battle.ownSide->units, &battle.enemySide->units}) {
            for (VU5UnitLayer* other : *units) {
                if (other->stampTarget == &unit)
                    loseAim(*other);
                // The carom is undone while sameTarget still points at the unit; the loop below
                // empties that link, and the test would then fail.
                if (other->sameTarget == &unit)
                    other->unCarom();
                for (auto* link : {&other->currentTarget, &other->sameTarget, &other->flyBladeTarget, &other->prisoner,
                                   &other->grenadeTarget, &other->deathByVictim, &other->ghostOwner})
                    forget(*link, unit);
                other->tridents.remove(&unit);
                other->ghosts.remove(&unit);
                if (other->pet)
                    forget(other->pet->currentTarget, unit);
            }
        }
    }

    void yieldSoul() {
        if (unit.isNoSoul())
            return;
        for (VU5UnitLayer* tower : foes.soulSorbers) {
            // With a soul siphon, distance does not count. A tower already at its highest soul
            // level takes nothing.
            const bool reaches = tower->hasSoulSiphon || tower->isInSoulRange(&unit);
            if (!reaches || tower->getSoulLevel() >= tower->getSoulLevelMax())
                continue;
            // Types from TowerCount on have no entry in maskBuffByType, so they get no bonus.
            const int maskPercent = tower->getType() < unit::TowerCount ? foes.maskBuffByType[tower->getType()] : 0;
            // With a soul value of 10, a grow rate of 0.5 and a mask bonus of 20, the tower gets
            // 10 * (0.5 + 1 + 0.2) = 17. Each tower in reach gets its full amount; nothing is
            // shared out.
            const double ratio = unit.getSoulExp() * (tower->soulGrowRate + 1.0 + maskPercent / 100.0);
            battle.sorbSoul(unit.getUnitCenter(), tower->getUnitCenter(), static_cast<float>(ratio), tower);
        }
    }

    void feedDragons() {
        constexpr int FeedingChance = 30;
        for (VU5UnitLayer* dragon : foes.dragons) {
            if (dragon->isType(unit::FrostDragon)) {
                if ((unit.isFrozen() || unit.slowRate > 0) && VU5Dice::dice100(FeedingChance))
                    battle.sorbFrost(unit.getUnitCenter(), mouthOf(dragon), dragon);
            } else if (dragon->isType(unit::FireDragon)) {
                if (unit.inflamed && VU5Dice::dice100(FeedingChance)) {
                    unit.takenAsAsh = true;
                    battle.sorbAsh(dragon);
                }
            } else if (dragon->isType(unit::MagicDragon)) {
                // The count belongs to the whole side. The dice value is 4 while the count is no
                // higher than dragonMagic::Count and 2 after that, and a drop counts at once for
                // the next dragon in the loop.
                if (VU5Dice::dice100(foes.devilStonesDropped <= dragonMagic::Count ? 4 : 2)) {
                    ++foes.devilStonesDropped;
                    battle.dropDevilStone(unit.getUnitCenter());
                }
            }
        }
    }

    /// Ice pieces and bombs that enemies have planted in it go off.
    void burst() {
        if (unit.icePieceIndex > 0)
            battle.fireIcePiece(ballKind::IcePiece, unit.getUnitCenter(), foes.gift20L3 ? 24 : 16, unit.icePieceIndex,
                                unit.icePieceValue, nullptr, !unit.side);
        // Reading the flag also disarms the bomb, so it goes off once.
        if (!std::exchange(unit.bombArmed, false))
            return;
        VU5Aoe* blast = battle.fireAoeOnPosition(nullptr, areaMode::Everyone, unit.getUnitCenter());
        blast->radius = side.bombUp ? 155 : 105;
        blast->blastKind = areaBlast::SilentBomb;
        blast->carriedBall->isOwn = !unit.side;
        // The fraction is dropped: with bombUp a bombDamage of 101 becomes 136.35 and counts as
        // 136.
        blast->carriedBall->damage = side.bombUp ? static_cast<int>(unit.bombDamage * 1.35) : unit.bombDamage;
        setElement(blast->carriedBall, damageKinds::Fire, hitEffects::Fire);
    }

    void beForgottenByProjectiles() {
        for (VU5Ball* ball : battle.balls) {
            ball->hitRecords.remove(&unit);
            ball->absorbedUnits.remove(&unit);
            forget(ball->target, unit);
            // Has to be worked out before orphan() clears the host, and before the shadow loses
            // its shadowMaker further down, as that link is what ties the shadow's balls to this
            // unit.
            const bool ofDouble = ball->followsHost && ball->host && ball->host->shadowMaker == &unit;
            if (ball->host == &unit || ofDouble) {
                orphan(*ball);
                ball->isOver = true;
            }
        }
        for (VU5Aoe* area : battle.aoes) {
            forget(area->spareUnit, unit);
            // Unlike the balls above, an area is not ended; it runs on without a host.
            if (area->carriedBall->host == &unit)
                orphan(*area->carriedBall);
        }
        for (VU5Flame& flame : battle.flames)
            forget(flame.host, unit);
        unit.fallenFeathers.clear();

        // The local Strong holds the shadow while the unit's link is emptied and the shadow is
        // released.
        if (const Strong<VU5UnitLayer> shadow = std::exchange(unit.backstabShadow, nullptr)) {
            shadow->shadowMaker = nullptr;
            battle.safeRelease(shadow);
            unit.backstabReady = unit.backstabRunning = false;
        }
    }

    static void orphan(VU5Ball& ball) {
        ball.host = nullptr;
        ball.followsHost = false;
    }

    VU5BattleLayer& battle;
    VU5UnitLayer& unit;
    VU5BattleData& side;
    VU5BattleData& foes;
};

} // namespace

// The unit must not be null. The flag is set before the departure begins, so a second call does
// nothing, even one made from within run(). The unit itself is not released here; dismiss() does
// that for followers.
void VU5BattleLayer::clearDataWhenDie(VU5UnitLayer* unit) {
    if (!std::exchange(unit->leftBattle, true))
        Departure{*this, *unit}.run();
}
