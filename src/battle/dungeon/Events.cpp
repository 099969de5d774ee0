// The events between the waves of the dungeon: which can be met, and what comes of each answer.

#include "app/VU5Global.h"
#include "app/ids/CardIds.h"
#include "battle/VU5BattleLayer.h"
#include "battle/dungeon/Dungeon.h"
#include "battle/hud/VU5BattleTip.h"
#include "battle/unit/VU5UnitLayer.h"
#include "card/QDCardModel.h"
#include "card/QDEventModel.h"
#include "framework/VU5Animate.h"
#include "model/item/VU5ItemInfo.h"
#include "model/loot/VU5LootData.h"
#include "util/CsvTools.h"
#include "util/VU5Dice.h"
#include "util/VU5Sound.h"

namespace {

using namespace dungeonEvent;

constexpr int RoleUnlockedText = 1668;

// The mixed waves that an event can add.
constexpr int Skeletons = 1, Goblins = 3, Pickpockets = 12, Pirates = 17;
// Used for the mixed gangs and also for the Sailors of PirateKing4.
constexpr int GangSize = 7;

// The steps that outcomes are made of.

using Step = std::function<void(VU5BattleLayer&, int event)>;

// Turns a battle method and its arguments into a Step. The arguments are copied, so the step can
// be run long after it was built, and the event number is ignored. Default arguments do not work
// through a method pointer, so every parameter has to be given.
template <class Operation, class... Arguments>
Step doing(Operation operation, Arguments... arguments) {
    return [=](VU5BattleLayer& battle, int) { std::invoke(operation, battle, arguments...); };
}

// A negative amount takes gold away; life() and luck() work the same way.
Step gold(int amount) {
    return doing(&VU5BattleLayer::changeGold, amount);
}
Step life(int amount) {
    return doing(&VU5BattleLayer::changeHp, amount);
}
Step luck(int amount) {
    return doing(&VU5BattleLayer::changeLucky, amount);
}
Step gain(int card) {
    return doing(&VU5BattleLayer::drawCards, card);
}
Step burn(int card) {
    return doing(&VU5BattleLayer::destroyHandCard, card);
}
Step gainAnyOf(int quality, int type) {
    return doing(&VU5BattleLayer::drawRandCards2, 1, quality, type);
}
// A lasting change for every unit that takes cards, where nextFight() differs only in the flag
// that ties it to the coming wave.
Step everyone(int proper, float value) {
    return doing(&VU5BattleLayer::strongTowers, proper, value, false, unit::None);
}
Step nextFight(int proper, float value) {
    return doing(&VU5BattleLayer::strongTowers, proper, value, true, unit::None);
}

// Nothing is spawned here. The kind and size are only noted in the side's dungeonEventValues.
// foe() uses separate fields there, so the two do not overwrite each other.
Step gang(int kind) {
    return [=](VU5BattleLayer& battle, int) {
        battle.ownSide->dungeonEventValues.groupKind = kind;
        battle.ownSide->dungeonEventValues.groupCount = GangSize;
    };
}

Step foe(int type, int count = 1) {
    return [=](VU5BattleLayer& battle, int) {
        battle.ownSide->dungeonEventValues.monsterType = type;
        battle.ownSide->dungeonEventValues.monsterCount = count;
    };
}

/// Stones and pieces, which count on top of those that the floors pay.
Step treasure(int id, int count) {
    return [=](VU5BattleLayer& battle, int) {
        // Each piece is added on its own, but the running total is raised once by the whole count,
        // under soul stones or legend pieces depending on the id.
        for (int piece = 0; piece < count; ++piece)
            battle.addItem(id, true, battle.getContentSize().centre());
        addToProper(*battle.ownSide,
                    VU5ItemInfo::isStone(id) ? sideProper::EventSoulStones : sideProper::EventLegendPieces,
                    static_cast<float>(count));
    };
}

Step announcedPair(int id) {
    return [=](VU5BattleLayer& battle, int event) {
        // Builds the treasure step and runs it on the spot, so the reward is booked before it is
        // announced.
        treasure(id, 2)(battle, event);
        announce(battle, formatText("%sx2", VU5ItemInfo::getItemName(id)), "获得", tipLeave::Fade);
    };
}

// Marks the event as carried through. canBeMet() reads this count for events that name this one as
// their prerequisite, so leaving the step out of an outcome breaks the chain there.
void goesOn(VU5BattleLayer& battle, int event) {
    ++battle.eventsValid[event];
}
void anyCard(VU5BattleLayer& battle, int) {
    battle.drawCards(battle.getRandCardIndex());
}
void lostCard(VU5BattleLayer& battle, int) {
    battle.loseCard(1);
}

void pouchOfGold(VU5BattleLayer& battle, int) {
    battle.changeGold(50);
    battle.addGold(50, battle.getContentSize().centre());
}

void recruit(VU5BattleLayer& battle, int) {
    // With no type left to choose, nothing happens. Unlike unlockRandTowerInDungeon(), this shows
    // no notice.
    if (const std::vector<int> types = battle.canChooseTowers(); !types.empty())
        battle.unlockedTowers.push_back(anyOf(types));
}

void anyLegendPiece(VU5BattleLayer& battle, int event) {
    const ItemAmounts pieces = VU5LootData::getBoxLegendPieceLootList();
    // The list of pieces must not be empty, as one index is always drawn from it.
    treasure(pieces[VU5Dice::below(static_cast<int>(pieces.size()))].id, 1)(battle, event);
}

void rambling(VU5BattleLayer& battle, int event) {
    const Step outcomes[] = {lostCard,
                             gold(-100),
                             everyone(dproper::Damage, -20),
                             luck(-2),
                             doing(&VU5BattleLayer::drawRandCards, 1, cardQuality::Rare),
                             gold(500)};
    // All six steps are built but just one is run, good and bad being equally likely.
    outcomes[VU5Dice::below(std::size(outcomes))](battle, event);
}

// Reaches only LoyalBow units that are on the side at this moment. The bonus is added to what they
// have, so 50 becomes 150.
void irisMark(VU5BattleLayer& battle, int) {
    for (VU5UnitLayer* unit : battle.ownSide->units)
        if (unit->isType(unit::LoyalBow))
            unit->resetDProper(dproper::DamagePercent, unit->getDProper(dproper::DamagePercent) + 100);
}

// What follows from one option of an event. The steps in `always` run first, whatever the roll,
// and then those of either success or failure.
struct Outcome {
    Id event;
    int option;
    std::vector<Step> always, onSuccess = {}, onFailure = {};
};

/// Options that are not listed come to nothing.
std::vector<Outcome> outcomes() {
    using namespace card;
    using namespace dproper;
    // Read a row as event, option, always, success, failure. For TavernBrawl option 0, `always` is
    // empty, success carries the event on and failure costs one life. Rows with only the first
    // list give the same result whatever the roll. Steps run in the order written.
    return {
        {TreasureCave, 0, {}, {pouchOfGold, anyCard}, {gang(Skeletons)}},
        {TreasureCave, 1, {}, {anyCard}, {gang(Skeletons)}},
        {TreasureCave, 2, {}, {}, {gang(Skeletons)}},
        {Church, 0, {life(1)}},
        {Church, 1, {anyCard}},
        {Church, 2, {gain(FountainOfMagic)}},
        {TrainingGround, 0, {}, {recruit}},
        {TrainingGround, 1, {everyone(Damage, 10)}, {}, {nextFight(Damage, -10)}},
        {TrainingGround, 2, {}, {anyLegendPiece}},
        {Gambler, 0, {}, {gold(200)}, {gold(-100)}},
        {Gambler, 1, {}, {anyCard}, {lostCard}},
        {DeepForest, 0, {}, {gain(FountainOfMagic)}},
        {DeepForest, 1, {}, {anyCard}, {life(-1)}},
        {DeepForest, 2, {}, {everyone(Intelligence, -10), everyone(Dexterity, 20)}, {everyone(Intelligence, -5)}},
        {HallOfSpells, 0, {}, {gain(ChemicalReaction)}},
        {HallOfSpells, 1, {}, {everyone(Intelligence, 20)}},
        {HallOfSpells, 2, {burn(FountainOfMagic), gain(ForbiddenSummoning)}},
        {Beggar, 0, {gold(-100), luck(3)}},
        {Beggar, 1, {burn(HolyCure)}, {anyCard}, {luck(2)}},
        {Beggar, 2, {burn(FountainOfMagic)}, {}, {luck(-1)}},
        {OldMan, 0, {rambling}},
        {SwordSaint, 0, {foe(unit::BladeMaster)}},
        {SwordSaint, 1, {burn(Cleave), gain(SwordsmanshipManual), goesOn}},
        {SwordSaint, 2, {announcedPair(item::soulStoneOf(unit::HeavySwordman))}},
        {SwordManual,
         0,
         {burn(SwordsmanshipManual), gain(BoundlessSlash), announcedPair(item::pieceOf(item::WarFire))}},
        {SwordManual, 1, {announcedPair(item::pieceOf(item::WarFire))}},
        {TavernBrawl, 0, {}, {goesOn}, {life(-1)}},
        {TavernBrawl, 1, {gang(Pickpockets)}},
        {TavernBrawl, 2, {gold(-100), life(1)}},
        {Dwarf, 0, {gold(500), gain(Execute)}},
        {Dwarf, 1, {gold(-100), life(2)}},
        {Tavern, 0, {anyCard, gold(500)}},
        {Tavern, 1, {gold(-50)}, {gain(FountainOfMagic)}, {life(1)}},
        {Tavern, 2, {everyone(Strength, 15), gold(-150)}},
        {PirateKing1, 0, {goesOn}, {}, {gang(Pirates)}},
        {PirateKing1, 1, {}, {goesOn, nextFight(Damage, 20)}, {life(-1)}},
        {PirateKing1, 2, {luck(5)}},
        {PirateKing2, 0, {}, {gain(PirateTreasureMap), goesOn}},
        {PirateKing2, 1, {gain(PirateTreasureMap), goesOn}, {}, {gang(Pirates)}},
        {PirateKing2, 2, {burn(ShadowCopy), gain(PirateTreasureMap), goesOn}},
        {PirateKing3, 0, {burn(PirateTreasureMap), luck(5), goesOn}},
        {PirateKing3, 1, {}, {everyone(Intelligence, 10)}, {luck(-1)}},
        {PirateKing3, 2, {life(1)}},
        {PirateKing4, 0, {goesOn, foe(unit::Sailor, GangSize)}},
        {PirateKing4, 1, {burn(ShadowsShelter), gain(PurifyingCharm), goesOn}},
        {PirateKing4, 2, {gain(PirateTreasureMap)}},
        {PirateKing5, 0, {}, {treasure(item::LegendPouchPiece, 2)}},
        {PirateKing5, 1, {foe(unit::GhostCaptain)}, {treasure(item::LegendPouchPiece, 1)}},
        {GuidanceOfFate, 0, {goesOn, luck(3)}},
        {GuidanceOfFate, 1, {goesOn, life(1), everyone(Intelligence, 10)}},
        {Sacrament, 0, {gain(HeavenlyWord), luck(2)}},
        {Sacrament, 1, {gain(HeavenlyWord), life(2)}},
        {IrisArrows, 0, {goesOn}, {irisMark}, {gang(Goblins)}},
        {IrisArrows, 1, {}, {anyCard}, {gold(80)}},
        {WeakPointStrike, 0, {doing(&VU5BattleLayer::unlockRandTowerInDungeon, cardJob::Archer)}},
        {WeakPointStrike, 1, {burn(HolyCure), gain(WeakPointAim)}},
        {Alchemist, 0, {gain(card::ToxicMiasma)}},
        {Alchemist, 1, {gold(150)}},
        {Alchemist, 2, {anyCard, gold(50)}},
        {MysteriousShop,
         0,
         {},
         {gainAnyOf(cardQuality::Rare, cardType::Enhance)},
         {gainAnyOf(cardQuality::Normal, cardType::Enhance)}},
        {MysteriousShop,
         1,
         {},
         {gainAnyOf(cardQuality::Rare, cardType::Spell)},
         {gainAnyOf(cardQuality::Normal, cardType::Spell)}},
        {MysteriousShop,
         2,
         {},
         {gainAnyOf(cardQuality::Rare, cardType::Skill)},
         {gainAnyOf(cardQuality::Normal, cardType::Skill)}},
    };
}

/// Options that are open only while a card is in the hand.
constexpr struct {
    Id event;
    int option, card;
} cardOptions[] = {
    {HallOfSpells, 2, card::FountainOfMagic},    {Beggar, 1, card::HolyCure},
    {Beggar, 2, card::FountainOfMagic},          {SwordSaint, 1, card::Cleave},
    {SwordManual, 1, card::SwordsmanshipManual}, {PirateKing2, 2, card::ShadowCopy},
    {PirateKing3, 0, card::PirateTreasureMap},   {PirateKing4, 1, card::ShadowsShelter},
    {PirateKing5, 0, card::PurifyingCharm},      {WeakPointStrike, 1, card::HolyCure},
};

// Every condition has to hold, and a negative number or a missing job test in the event means that
// nothing is asked. A unique event is refused once eventLogic() has counted it, and a prerequisite
// must have been marked by goesOn(). OldMan is always refused.
bool canBeMet(const VU5BattleLayer& battle, const QDEventModel& event) {
    return event.eventId != OldMan && !(event.isUnique && battle.eventsUsed[event.eventId] > 0) &&
           (!event.jobGroup || battle.ownSide->units.findIf(std::mem_fn(event.jobGroup))) &&
           (event.requiredCard < 0 || battle.isHandHasCard(event.requiredCard)) &&
           (event.prerequisiteId < 0 || battle.eventsValid[event.prerequisiteId] > 0) &&
           (event.jobType < 0 || battle.towerCountByType[event.jobType] > 0);
}

bool isOfJob(const VU5UnitModel& model, int job) {
    switch (job) {
    case cardJob::Fighter: return model.isFighter();
    case cardJob::Archer: return model.isArcher();
    case cardJob::Mage: return model.isMage();
    case cardJob::Priest: return model.isPriest();
    case cardJob::Rogue: return model.isRogue();
    // Any other value, such as cardJob::Any, accepts every model.
    default: return true;
    }
}

} // namespace

std::vector<const QDEventModel*> VU5BattleLayer::getEvents() const {
    std::vector<const QDEventModel*> events;
    for (const QDEventModel* event : global().eventList)
        if (canBeMet(*this, *event))
            events.push_back(event);
    return events;
}

// Starts from one option per text and then strikes out those whose card is not in the hand. An
// unknown event, or one that cannot be met now, yields an empty list.
std::vector<int> VU5BattleLayer::getRealEventOptions(int eventId) const {
    std::vector<int> options;
    if (const QDEventModel* event = global().getEventModel(eventId); event && canBeMet(*this, *event))
        for (int option = 0; option < std::ssize(event->optionTexts); ++option)
            options.push_back(option);
    for (const auto& [event, option, card] : cardOptions)
        if (event == eventId && !isHandHasCard(card))
            std::erase(options, option);
    return options;
}

// Decides whether the answer succeeds, but applies nothing; the result is what eventLogic()
// expects as `success`.
bool VU5BattleLayer::processEventRate(const QDEventModel* event) {
    if (ownSide->getDungeonProper(sideProper::NextEventSucceeds) > 0) {
        // The promise made by DiceOfFate holds for one event, so it is used up before returning.
        ownSide->resetDungeonProper(sideProper::NextEventSucceeds, 0);
        return true;
    }
    // Each point of luck adds 2. With a probability of 400, luck 5 and two rogues, TreasureCave
    // comes to 400 + 10 + 200 = 610.
    int chance = event->probability + 2 * getLucky();
    for (const VU5UnitLayer* unit : ownSide->units) {
        if (unit->isRogue())
            chance += isOneOf(event->eventId, TreasureCave, PirateKing2) ? 100 : 0;
        else if (unit->isMage() && event->eventId == HallOfSpells)
            chance += 1000;
    }
    return VU5Dice::dice1000(chance);
}

void VU5BattleLayer::eventLogic(int eventId, int option, bool success) {
    // Counted before the outcome is looked up, so an option that comes to nothing still uses up a
    // unique event.
    ++eventsUsed[eventId];
    for (const Outcome& outcome : outcomes())
        if (outcome.event == eventId && outcome.option == option)
            for (const auto* steps : {&outcome.always, success ? &outcome.onSuccess : &outcome.onFailure})
                for (const Step& step : *steps)
                    step(*this, eventId);
}

void VU5BattleLayer::unlockDungeonTower(int wave) {
    // Only waves 10 and 20 bring a new unit, of any job.
    if (isOneOf(wave, 10, 20))
        unlockRandTowerInDungeon(cardJob::Any);
}

void VU5BattleLayer::unlockRandTowerInDungeon(int towerClass) {
    std::vector<int> candidates = canChooseTowers();
    // Narrows the choice to the wanted job before drawing, since anyOf() needs at least one value.
    // If nobody fits, there is neither unlock nor notice.
    std::erase_if(candidates, [=](int type) { return !isOfJob(*global().getModel(type), towerClass); });
    if (candidates.empty())
        return;
    unlockedTowers.push_back(anyOf(candidates));
    // Reads the name from the back of unlockedTowers, so it must come after the push above.
    announce(*this, global().getModel(unlockedTowers.back())->name, allText(RoleUnlockedText), tipLeave::Fade);
    VU5Sound::playOtherEffect(sound::SignReward);
}

void VU5BattleLayer::showDungeonEventEffect(float seconds) {
    // The sprite removes itself as the last step of the sequence, once its 16 frames have played,
    // so nobody has to keep track of it.
    addMapSprite("dungeonEventEffect1.png", {568, 340}, 6000)
        ->runAction(act::sequence(VU5Animate::animateWithSprite("dungeonEventEffect", 1, 16, seconds, false),
                                  act::removeSelf()));
}
