/*
 * Works out what a ring button costs. VU5Button::getCost picks a branch by the button's kind:
 * skills go to skillPrice, builds to towerPrice, which applies the owner's gifts, and jobs ask
 * their own record. A pending free purchase brings jobs and builds to 0, and skills too unless
 * skillPrice has settled or exempted them first. For a machine paid partly in gear, the call also
 * leaves the gear part in gearShare, so the returned number is the gold part alone.
 */
#include "battle/input/ControlSteps.h"
#include "battle/input/VU5Button.h"

namespace {

constexpr int TreeArcherDiscount = 40;
constexpr int LowestPiratePrice = 120;

bool isFirstPriestUpgrade(const VU5BattleData& side, int type) {
    switch (type) {
    case unit::Cleric: return side.gift3L2a;
    case unit::Sage: return side.gift3L2b;
    case unit::Preacher: return side.gift3L2c;
    case unit::Recluse: return side.gift3L2d;
    case unit::WitchDoctor: return side.gift3L2e;
    default: return false;
    }
}

int towerPrice(const VU5BattleLayer& battle, int type, const VU5Field* cell) {
    const VU5BattleData& side = *battle.ownSide;
    const int price = VU5UnitLayer::getCost(type);
    switch (type) {
    case unit::ShieldMan: return side.gift0L1a ? 0 : price;
    case unit::Guard: return side.gift0L1b ? 0 : price;
    case unit::Archer:
        // The discount depends on where the archer stands, so without a cell the full price is
        // quoted.
        return side.getGiftLevel(unit::Archer) >= 2 && cell && cell->isTree() ? price - TreeArcherDiscount : price;
    // The two halvings stack, and each integer division rounds down: with both gifts 75 becomes
    // 37, then 18.
    case unit::Stalker: return price / (side.gift4L1 >= 1 ? 2 : 1) / (side.gift31L10 ? 2 : 1);
    case unit::Pirate:
        return std::max(battle.previewUnit->getPirateBuildCost(side.pirateBuildCount), LowestPiratePrice);
    default: return isFirstPriestUpgrade(side, type) ? price / 2 : price;
    }
}

/// The price of a skill that not even a free purchase changes.
std::optional<int> fixedPrice(int skillId, const VU5Skill* own) {
    if (skillId == skill::Key)
        return KeyBundle.price;
    if (skillId == skill::Key2)
        return LargeKeyBundle.price;
    // An upgrade that the tower already has is priced by its own skill object; without one, the
    // general rules go on to price it.
    if (own && isBetween(skillId, skill::UpFighter, skill::BatteryUpgrade))
        return own->getCost();
    return std::nullopt;
}

int usablePrice(const VU5BattleLayer& battle, const VU5SkillModel& model, const VU5UnitLayer* tower) {
    switch (model.skillId) {
    case skill::Bear:
    case skill::ForgeTable:
    case skill::Battery:
    case skill::Furnace: return model.getCost();
    case skill::StormSmall: return battle.freeSmallStorm ? 0 : SmallStormPrice;
    case skill::StormBig: return battle.freeBigStorm ? 0 : BigStormPrice;
    case skill::SeaBlessing:
        return tower && tower->isType(unit::Pirate) ? tower->getPirateFitCost() : VU5Button::NoPrice;
    default: return VU5Button::NoPrice;
    }
}

int skillPrice(const VU5BattleLayer& battle, int skillId, const VU5UnitLayer* tower) {
    const VU5SkillModel* model = global().getSkillModel(skillId);
    if (!model)
        return VU5Button::NoPrice;
    // Settled before the free purchase is looked at, so a key bundle still costs 150 while one is
    // pending.
    if (const auto fixed = fixedPrice(skillId, tower ? tower->getSkill(skillId) : nullptr))
        return *fixed;
    // The sea blessing is exempt and goes on to its usual price.
    if (battle.freeBuildPending && skillId != skill::SeaBlessing)
        return 0;
    if (model->useType != VU5SkillModel::Plain)
        return usablePrice(battle, *model, tower);
    if (!tower)
        return 0;
    const bool discounted = tower->isMage() && tower->ownData()->gift2L2;
    // Multiplying before dividing keeps the rounding small: 75 gives 675 / 10 = 67.
    return discounted ? model->getCost() * 9 / 10 : model->getCost();
}

} // namespace

int VU5Button::getCost() {
    const VU5BattleLayer& battle = *currentBattle();
    // Cleared first, since the early returns below would otherwise leave the share of an earlier
    // call.
    gearShare = 0;
    if (kind == ringKind::Skill)
        return skillPrice(battle, typeId, tower());
    if (kind == ringKind::SoulAbility)
        return NoPrice;
    if (battle.freeBuildPending)
        return 0;
    if (kind == ringKind::Job)
        return global().getJob(typeId)->getCost();
    if (kind != ringKind::Build)
        return 0;

    const int price = towerPrice(battle, typeId, cell);
    // Gear covers at most the whole price: with a price of 100, 30 gear leaves 70 gold to pay, and
    // 150 gear leaves 0.
    if (price > 0 && battle.ownSide->gearPayment && global().getModel(typeId)->isMachine())
        gearShare = std::min(battle.ownSide->getGear(), price);
    return price - gearShare;
}
