/*
 * Turns a unit's type into a set of permanent flags on the unit. Two lookup functions answer with
 * a 32-bit mask for the type, one for the kind itself and one for the kind as a monster, and
 * assign walks a table that ties each bit to a bool member of VU5UnitLayer. Setting only raises
 * flags and clearing only lowers a fixed subset, so neither starts from a blank unit. When a unit
 * changes kind, clearKindMarks has to run before setKindMarks, or it would strip marks the new
 * kind has just received.
 */
#include "battle/unit/logic/KindMarks.h"

#include "battle/unit/VU5UnitLayer.h"

namespace {

/// A set of a unit's immunities and marks.
using Marks = std::uint32_t;

// Each mark is a bit of its own, so sets are joined with | and tested with &. Bits 0 to 31 are all
// taken: one more mark needs a wider Marks type, as well as a row in MarkFields.
constexpr Marks NoCharm = 1u << 0;
constexpr Marks NoCrash = 1u << 1;
constexpr Marks NoFaint = 1u << 2;
constexpr Marks NoSleep = 1u << 3;
constexpr Marks NoTaunt = 1u << 4;
constexpr Marks NoSlow = 1u << 5;
constexpr Marks NoMeleeSlow = 1u << 6;
constexpr Marks NoPoison = 1u << 7;
constexpr Marks NoFreeze = 1u << 8;
constexpr Marks NoBomb = 1u << 9;
constexpr Marks NoExecute = 1u << 10;
constexpr Marks NoHitEffect = 1u << 11;
constexpr Marks NoIgnite = 1u << 12;
constexpr Marks NoHolyBeat = 1u << 13;
constexpr Marks NoStone = 1u << 14;
constexpr Marks NoNet = 1u << 15;
constexpr Marks NoMindControl = 1u << 16;
constexpr Marks NoTransform = 1u << 17;
constexpr Marks NoCellEvents = 1u << 18;
// Sets noLifeCost, so the mark concerns the cost in lives and not whether the unit can attack.
constexpr Marks Harmless = 1u << 19;
constexpr Marks Stationary = 1u << 20;
constexpr Marks Concealed = 1u << 21;
constexpr Marks Untouchable = 1u << 22;
constexpr Marks Invulnerable = 1u << 23;
constexpr Marks FixedOrder = 1u << 24;
constexpr Marks NotCounted = 1u << 25;
constexpr Marks KeptAlive = 1u << 26;
constexpr Marks NoBars = 1u << 27;
constexpr Marks Flying = 1u << 28;
constexpr Marks Breakable = 1u << 29;
// Sets noAttackLimit; the flag and the mark have quite different names.
constexpr Marks Aggressive = 1u << 30;
constexpr Marks OneDamage = 1u << 31;

// The only link between a bit and the unit's field. A mark without a row here could be put into
// any set below and assign would silently ignore it. The member pointers need the full class,
// which is why the unit's header is included and not just a forward declaration.
constexpr std::pair<Marks, bool VU5UnitLayer::*> MarkFields[] = {
    {NoCharm, &VU5UnitLayer::immuneCharm},
    {NoCrash, &VU5UnitLayer::immuneCrash},
    {NoFaint, &VU5UnitLayer::immuneFaint},
    {NoSleep, &VU5UnitLayer::immuneSleep},
    {NoTaunt, &VU5UnitLayer::immuneTaunt},
    {NoSlow, &VU5UnitLayer::immuneSlow},
    {NoMeleeSlow, &VU5UnitLayer::immuneMeleeSlow},
    {NoPoison, &VU5UnitLayer::immunePoison},
    {NoFreeze, &VU5UnitLayer::immuneFreeze},
    {NoBomb, &VU5UnitLayer::immuneSneakBomb},
    {NoExecute, &VU5UnitLayer::immuneExecute},
    {NoHitEffect, &VU5UnitLayer::immuneHitEffect},
    {NoIgnite, &VU5UnitLayer::immuneIgnite},
    {NoHolyBeat, &VU5UnitLayer::immuneHolyBeat},
    {NoStone, &VU5UnitLayer::immuneStone},
    {NoNet, &VU5UnitLayer::immuneNet},
    {NoMindControl, &VU5UnitLayer::mindControlImmune},
    {NoTransform, &VU5UnitLayer::noTransform},
    {NoCellEvents, &VU5UnitLayer::ignoreFieldEvent},
    {Harmless, &VU5UnitLayer::noLifeCost},
    {Stationary, &VU5UnitLayer::stationary},
    {Concealed, &VU5UnitLayer::concealed},
    {Untouchable, &VU5UnitLayer::untouchable},
    {Invulnerable, &VU5UnitLayer::invulnerable},
    {FixedOrder, &VU5UnitLayer::fixedZOrder},
    {NotCounted, &VU5UnitLayer::notCounted},
    {KeptAlive, &VU5UnitLayer::keptAlive},
    {NoBars, &VU5UnitLayer::noBars},
    {Flying, &VU5UnitLayer::flying},
    {Breakable, &VU5UnitLayer::breakable},
    {Aggressive, &VU5UnitLayer::noAttackLimit},
    {OneDamage, &VU5UnitLayer::oneDamagePerHit},
};

/// Keeps to its way, whatever is done to it.
constexpr Marks Steadfast = NoCrash | NoTaunt | NoCharm;
/// Keeps its pace too.
constexpr Marks Adamant = Steadfast | NoSlow | NoBomb | NoFreeze | NoHolyBeat;
// Three separate flags under one name. Eagle and the dragons take only Invulnerable and
// Untouchable, so changing this set does not reach them.
constexpr Marks OutOfPlay = Concealed | Untouchable | Invulnerable;
// Has NoMeleeSlow but neither NoSlow nor NoPoison. Kinds that need those add them, as WaterDragon
// and TreeFinalBoss do.
constexpr Marks Commander = Steadfast | NoMeleeSlow | NoFreeze | NoBomb | NoExecute | NoHitEffect | NoIgnite;
// Leaves out NoSlow and Stationary, and also NotCounted, which Bucket adds for itself while
// IronBucket and FireBucket do not.
constexpr Marks Barrel = Steadfast | NoPoison | NoFreeze | NoBomb | NoExecute | NoHitEffect | NoFaint;
constexpr Marks Device = Adamant | OutOfPlay | NoExecute | Stationary | NotCounted;
/// A thing that stands on the map.
constexpr Marks Object =
    Adamant | NoFaint | NoExecute | NoPoison | NoMindControl | Harmless | FixedOrder | Stationary | NotCounted;
// Shares its immunities with Object but not FixedOrder, Stationary or NotCounted. FrostGoddess
// adds Stationary back and SnowBall adds NotCounted.
constexpr Marks Elemental =
    Adamant | NoFaint | NoExecute | NoPoison | NoMindControl | NoTransform | Harmless | Concealed;
// Built on Steadfast and not on Adamant, so NoBomb and NoHolyBeat are not part of it, and neither
// is NoExecute.
constexpr Marks Archdemon = Steadfast | NoFaint | NoSlow | NoFreeze | NoPoison | NoMindControl | NoTransform |
                            Harmless | Concealed | FixedOrder | Stationary;
// Used only by marksOfMonster. It holds no Stationary, since Fenrir shares it with kinds that do
// stay in place.
constexpr Marks WorldBoss = Steadfast | NoSlow | NoFreeze | KeptAlive | NoBars;

// The marks that clearKindMarks lowers. Any other mark stays on the unit through the clearing: a
// former Puck loses Flying and the three Steadfast marks but keeps NoNet. A new mark that should
// end with its kind has to be added here too.
constexpr Marks LostWithTheKind =
    Steadfast | NoIgnite | NoPoison | Stationary | Concealed | Flying | Aggressive | Invulnerable;

// Gives the whole set for a type. Sets may overlap freely, since joining a bit twice changes
// nothing: DemonLord gets Concealed from both Archdemon and OutOfPlay. For GundamBow the result is
// 1 + 16384 = 16385, from bits 0 and 14, and assign then sets immuneCharm and immuneStone.
Marks marksOfKind(int type) {
    switch (type) {
    case unit::GundamBow:
    case unit::MachineBow: return NoCharm | NoStone;
    case unit::GangBossBlack: return NoCrash;
    case unit::SkeletonKing: return NoExecute;
    case unit::Joker: return Steadfast | Harmless | NoBomb | NoFreeze | NoHitEffect | NoFaint;
    case unit::Worm: return Adamant | NoExecute | Harmless | Stationary;
    case unit::Exploder: return Breakable | Aggressive;
    case unit::Bomber: return Breakable;
    case unit::BarrowBomb: return Steadfast | Breakable;
    case unit::Shopper:
    case unit::Morte: return Invulnerable;
    case unit::WoodMachine:
    case unit::ShakeMachine:
    case unit::IceMachine:
    case unit::FireMachine: return NoExecute | NoHolyBeat | NoCrash;
    case unit::Tramcar: return Adamant | NoExecute | Harmless | Stationary | NotCounted | Invulnerable | Concealed;
    case unit::Gunner: return Steadfast | Stationary | NoSlow | NoFreeze | Aggressive;
    case unit::Missile: return Steadfast | NoSlow | NoFreeze | NoExecute | Stationary | Harmless;
    case unit::TreePurple:
    case unit::RedSailor:
    case unit::Barman: return Aggressive;
    // Steadfast without NoCrash, so the set is spelled out instead of using the shared name.
    case unit::TreeBoss: return NoTaunt | NoCharm;
    case unit::Seed:
    case unit::Shell: return Steadfast | Stationary | Concealed | NoIgnite | NoPoison | NotCounted;
    case unit::FishmanYellow: return NoCrash;
    case unit::Puck: return Steadfast | Flying | NoNet;
    case unit::WaterDragon:
    case unit::TreeFinalBoss: return Commander | NoSlow | NoPoison | Stationary;
    case unit::TreeVines: return Steadfast | NoSlow | NoMeleeSlow | Stationary;
    case unit::FogCreater: return Flying | NoNet;
    case unit::SlimeKing:
    case unit::SlimeKingYellow: return Steadfast | NoExecute | NoBomb | NoFreeze | NoHolyBeat;
    case unit::ArcDemon: return Steadfast | NoFreeze;
    case unit::Bucket: return Barrel | NotCounted;
    case unit::IronBucket:
    case unit::FireBucket: return Barrel;
    case unit::Captain: return Commander;
    case unit::NagaPrince: return Steadfast | Harmless | NoBomb | NoFreeze | NoHolyBeat;
    case unit::Trident: return Adamant | Harmless | Concealed;
    case unit::NagaKing: return Adamant | Harmless;
    case unit::Mermaid: return Adamant | Harmless | OutOfPlay | NotCounted;
    case unit::Hedgehog:
    case unit::HugeHedgehog: return Untouchable;
    case unit::Eagle: return Invulnerable | Untouchable;
    case unit::TreeBaby: return Harmless | KeptAlive;
    case unit::DruidTreeMan: return Device | Harmless | FixedOrder;
    case unit::ForgeTable:
    case unit::Battery:
    case unit::Furnace: return Device;
    case unit::MatrixStone: return NoTaunt | Stationary | NoSlow | NoBomb | Concealed | NoFreeze;
    // The same marks as MatrixStone plus NoCrash and NotCounted. NoCharm is in neither, which is
    // why Steadfast is not used.
    case unit::IceBlock: return NoTaunt | Stationary | NoSlow | NoBomb | Concealed | NoFreeze | NoCrash | NotCounted;
    case unit::SpiderNet: return Object | Concealed | NoCellEvents;
    case unit::SpiderEgg: return Object | Concealed;
    case unit::Trigger: return Object;
    case unit::RollingStone: return Object | OutOfPlay | NoCellEvents | NoMeleeSlow;
    case unit::AvengeSoul: return Adamant | NoFaint | Harmless | NoExecute | NotCounted | Concealed;
    case unit::Blank: return Adamant | Harmless | NoExecute | NotCounted | Concealed | FixedOrder | Stationary;
    case unit::WhiteDragon:
    case unit::FrostDragon:
    case unit::ShadowDragon:
    case unit::FireDragon:
    case unit::MagicDragon: return FixedOrder | Invulnerable | Untouchable | Flying;
    case unit::Bonfire: return Object | Concealed | Invulnerable | NoTransform;
    case unit::SnowSoul: return NoSlow | NoMeleeSlow;
    case unit::FrostGoddess: return Elemental | Stationary;
    case unit::SnowBall: return Elemental | NotCounted;
    case unit::SatanApostle:
        // Archdemon without NoFreeze, NoPoison, Harmless and Concealed.
        return Steadfast | NoFaint | FixedOrder | Stationary | NoSlow | NoMindControl | NoTransform;
    case unit::BillyTheLord: return Steadfast | Stationary | Concealed | NoFaint | Invulnerable;
    case unit::DemonLord: return Archdemon | OutOfPlay | NotCounted | NoBars;
    case unit::DemonCircle: return Object | OneDamage | NoTransform;
    // Object contains NotCounted, so the bit is masked out again to make this gate count.
    // ConveyGate has otherwise the same set and leaves the bit in.
    case unit::CallGate: return (Object & ~NotCounted) | OneDamage | NoTransform | Concealed;
    case unit::ConveyGate: return Object | OneDamage | NoTransform | Concealed;
    case unit::GhostDemon:
    case unit::Miasma: return Steadfast | OneDamage | NoFaint | NoSlow | NoMeleeSlow;
    case unit::DevilLeftArm:
    case unit::DevilRightArm: return Archdemon;
    case unit::Devil: return Archdemon | Invulnerable;
    // An unlisted kind has no marks, and assign then touches no field.
    default: return 0;
    }
}

// No type listed here has a case in marksOfKind, so these kinds get their marks only if
// setMonsterMarks is called as well. A ShadowSong that does not fight as a monster therefore stays
// without NoCrash.
Marks marksOfMonster(int type) {
    switch (type) {
    case unit::ShadowSong:
    case unit::SpiderQueen:
    case unit::WatcherHunt:
    case unit::WatcherCaptain: return NoCrash;
    case unit::TreasureGoblin: return Steadfast | Harmless | NoBomb | NoFreeze | NoHitEffect;
    case unit::ShadowWolf: return NoTaunt | NoCharm;
    case unit::Marquis:
    case unit::WolfMarquis: return Steadfast | NoSlow;
    case unit::InfernalWarrior:
    case unit::InfernalArcher: return Steadfast | NoFreeze | NoHitEffect;
    case unit::Nian:
    case unit::Overseer: return Steadfast | NoBomb | NoFreeze | NoHitEffect;
    case unit::Chimera: return WorldBoss | Stationary | NoSleep;
    case unit::ChimeraWing: return WorldBoss | Stationary | Untouchable;
    case unit::ChimeraDragon:
    case unit::ChimeraGoat:
    case unit::ChimeraLion: return WorldBoss | Stationary;
    case unit::Fenrir: return WorldBoss | NoSleep | NoFaint;
    case unit::Leviathan: return WorldBoss | NoSleep | NoFaint | Stationary;
    case unit::HellHound: return NoSlow | NoMeleeSlow;
    case unit::FogCaller: return Steadfast | NoSleep | NoFreeze | NoFaint;
    default: return 0;
    }
}

// Writes value to the fields whose bit is in marks and leaves the others as they are. This lets
// setMonsterMarks add to what setKindMarks did, and lets flags raised elsewhere survive both.
void assign(VU5UnitLayer& unit, Marks marks, bool value) {
    for (const auto& [mark, field] : MarkFields) {
        if (marks & mark)
            unit.*field = value;
    }
}

} // namespace

void setKindMarks(VU5UnitLayer& unit) {
    assign(unit, marksOfKind(unit.getType()), true);
}

void setMonsterMarks(VU5UnitLayer& unit) {
    assign(unit, marksOfMonster(unit.getType()), true);
}

// Never looks at the unit's type, so it works the same before or after the type has changed. It
// also lowers a listed flag that something other than the kind had raised.
void clearKindMarks(VU5UnitLayer& unit) {
    assign(unit, LostWithTheKind, false);
}
