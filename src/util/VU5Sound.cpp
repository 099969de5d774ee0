/*
 * Turns music kinds, effect numbers, unit types and hit kinds into sound file names by way of
 * constant tables, and hands the names to the audio engine. Table effects pass through playGated,
 * which checks the effects switch and then asks the shared VU5SoundManage for the name; a limited
 * name stays taken until its set is cleared. Hero voices go straight to VU5Sound::play, which
 * checks nothing itself. Music has its own path: the old track is stopped, the volume set and the
 * new track started.
 */
#include "util/VU5Sound.h"

#include "app/VU5Global.h"
#include "app/ids/ActionModes.h"
#include "app/ids/UnitIds.h"
#include "model/unit/VU5UnitModel.h"
#include "util/TextFormat.h"

namespace {

// clang-format off
/// The files of the sound::Effect numbers.
constexpr std::string_view effectNames[] = {
    /*   0 */ "begin", "logoDown", "ultra", "upgrade", "click", "ha",
    /*   6 */ "showGrids", "gold", "win", "lose", "toBattle", "reload",
    /*  12 */ "gun", "blizzard", "signReward", "celebrate", "heroUp", "hulei",
    /*  18 */ "equip", "block", "heavyDrop", "infect", "roar", "holyHammer",
    /*  24 */ "burnAsh", "eagle", "arcaneWisdom", "arcaneLight", "curse", "heal",
    /*  30 */ "tide", "waterEscape", "sneak", "waterBridge", "nova", "battleSword",
    /*  36 */ "iceShield", "spring", "thiefBomb", "armour", "shield", "clean",
    /*  42 */ "energyFull", "iceBreak", "buildQuick", "", "reborn", "",
    /*  48 */ "battleButton", "clickBtn", "clickCancelBtn", "getGoods", "SkeletDie", "BeastDie",
    /*  54 */ "demonDie", "MonsterDrop", "openChest", "itemGet", "bombTime", "potion",
    /*  60 */ "break", "do", "re", "mi", "iceWorld", "sheep",
    /*  66 */ "fragile", "deathGod", "hitIron", "skeletonReborn", "rock", "wrong",
    /*  72 */ "templeDoor", "holyAttack", "warning", "laser", "key", "bombClock",
    /*  78 */ "keyChestOpen", "jail", "rockBomb", "machineFire", "machineIce", "missileLauch",
    /*  84 */ "missileExplode", "frozen", "horse", "holyShield", "blink", "waterDragonWave",
    /*  90 */ "waterDragonDown", "waterDragonWalk", "fishDive", "treeBinds", "treeVines", "smallStorm",
    /*  96 */ "bigStorm", "demonStone", "fogFade", "slimeDie", "fear", "seaCrash",
    /* 102 */ "shipCrash", "bucketBreak", "bucket", "laugh", "mermaidHi", "shipBreak",
    /* 108 */ "shipBreak2", "whistle", "fromWater", "babble", "cheer", "newTower",
    /* 114 */ "poetMusic", "earthFire", "wheel", "arcaneTime", "shieldWall", "energyConnect",
    /* 120 */ "prick", "icePiece", "treeBorn", "treeGrow", "mount", "peace",
    /* 126 */ "mushroom", "spade", "horn", "buttonBloodThirsty", "healchain", "bloodBurst",
    /* 132 */ "backStab", "repent", "build", "onTree", "shellDemage", "fishmanTaunt",
    /* 138 */ "nagaSpeed", "voice_legend", "forgeIron", "fenrirRoar", "fenrirDash", "chimeraUltra",
};
// clang-format on

constexpr std::string_view limitedAttackSounds[] = {"sword",      "axe",          "bow",    "dagger",   "archerDagger",
                                                    "iceBall",    "fireBall",     "charge", "starfall", "samaLighting",
                                                    "dartAttack", "castLighting", "gun",    "heal",     "holyAttack",
                                                    "earthFire",  "backStab",     "burn"};
constexpr std::string_view limitedImpactSounds[] = {"tide", "hit"};

constexpr float UsualMusicVolume = 0.8f;

/// By music::Kind.
constexpr struct {
    std::string_view file;
    float volume = UsualMusicVolume;
} musicTracks[] = {
    {"sounds/music/logo.mp3"},           {"sounds/music/arena.mp3", 0.3f}, {"sounds/music/camp.mp3"},
    {"sounds/music/battle%d.mp3", 0.6f}, {"sounds/music/boss.mp3"},        {"sounds/music/map.mp3"},
};

// Serves both as a battle theme number and, in scenceMusic, as the sign that a map has no ambient
// sound.
constexpr int DefaultMapSound = 100;
constexpr int DaggerAttack = 69;

std::string_view attackSound(int unitType, int attackKind) {
    using namespace unit;
    // Tested before the unit type, so this attack kind overrides it: an Archer then gives
    // "archerDagger", not "bow".
    if (attackKind == DaggerAttack)
        return "archerDagger";
    switch (unitType) {
    case Fighter:
    case HeavySwordman:
    case Guard:
    case Swordman:
    case ShieldMan:
    case Sage:
    case LightBlade: return "sword";
    case Berserker:
    case Barbarian: return "axe";
    case Archer:
    case LoyalBow:
    case Ranger:
    case Trainer:
    case Longbow:
    case Scout:
    case Hunter:
    case WindWalker: return "bow";
    case GundamBow:
    case MachineBow: return "crossBow";
    case Rogue:
    case Assassin:
    case Stalker:
    case Killer:
    case Thief: return "dagger";
    case Mage:
    case Wizard:
    case Magician: return "iceBall";
    case Warlock:
    case Firecaster: return "fireBall";
    case Cavalry:
    case Knight:
    case HolyKnight:
    // These units sound only when they charge; for other attack kinds the empty name makes
    // playGated return 0.
    case SkeletonKnight: return attackKind == actionMode::Charge ? "charge" : "";
    case Druid:
    case Recluse: return "starfall";
    case Shaman:
    case WitchDoctor: return "samaLighting";
    case Conjurer:
    case Caster: return "castLighting";
    case Shadower:
    case Ninja:
    case PhantomBlade: return "dartAttack";
    default: return {};
    }
}

/// By hit kind.
constexpr std::pair<int, std::string_view> hitSounds[] = {
    {1, "hit"}, {2, "critHit"}, {3, "hit"}, {4, "hit"}, {5, "hammer"}, {7, "poisonHit"}, {8, "burn"}, {13, "hit"},
};

/// Plays an effect unless effects are off or it is a limited one that is taken; 0 when it does not.
int playGated(std::string_view name, float volume = 1) {
    // The order matters: claim comes last because it takes a limited name as a side effect. Asked
    // earlier, it would use up a sound that the switch then keeps silent.
    const bool plays = global().effectsOn && !name.empty() && VU5SoundManage::getInstance()->claim(name);
    return plays ? VU5Sound::play(name, volume) : 0;
}

} // namespace

void VU5Sound::playBackGroundMusic(int kind, int map) {
    if (!global().musicOn)
        return;
    stopBackGroundMusic();
    // An unknown kind still stops the old music and resets the volume, but starts nothing.
    const bool known = kind >= 0 && kind < std::ssize(musicTracks);
    audio().setMusicVolume(known ? musicTracks[kind].volume : UsualMusicVolume);
    if (known)
        audio().playMusic(formatText(musicTracks[kind].file, getMapSoundId(map)));
}

void VU5Sound::stopBackGroundMusic() {
    audio().stopMusic();
}

// Map 12 gives 2, and so battle2.mp3; a map outside both ranges, such as 30, gives 100.
int VU5Sound::getMapSoundId(int map) {
    if (isBetween(map, 0, 7))
        return 1;
    return isBetween(map, 8, 18) ? 2 : DefaultMapSound;
}

void VU5Sound::scenceMusic(int map) {
    if (const int id = getMapSoundId(map); id != DefaultMapSound)
        playGated(id == 1 ? "scene1" : "scene2");
}

int VU5Sound::playOtherEffect(int effect) {
    // The number indexes effectNames directly, so the table's order must match sound::Effect.
    // Entries 45 and 47 are empty and play nothing.
    if (effect < 0 || effect >= std::ssize(effectNames))
        return 0;
    const int id = playGated(effectNames[effect], effect == sound::LegendVoice ? 5 : 1);
    // A 0 here does not mean silence: other effects may have started too, but their ids are
    // dropped.
    return effect == sound::Wheel ? id : 0;
}

void VU5Sound::actionSound(int unitType, int attackKind) {
    const std::string_view name = attackSound(unitType, attackKind);
    // Crossbows are never held back, but silence the bows for a moment.
    if (playGated(name) && name == "crossBow")
        VU5SoundManage::getInstance()->claim("bow");
}

// Kinds 1, 3, 4 and 13 share "hit", so one of them silences the others until clearImpactSounds.
// Kind 8 gives "burn", which counts as an attack sound and waits for clearAttackSounds. A kind
// that is not listed, such as 6, is silent.
void VU5Sound::hitSound(int hitKind) {
    for (const auto& [kind, name] : hitSounds)
        if (kind == hitKind)
            playGated(name);
}

void VU5Sound::buildSound(int unitType) {
    // Tests the switch itself because play does not. The joined name is a temporary string, so it
    // must not go through claim, whose sets keep only views of the characters.
    if (global().effectsOn && VU5UnitModel::isHero(unitType))
        play("voice_" + global().getModel(unitType)->image);
}

int VU5Sound::play(std::string_view name, float volume, bool loop) {
    return audio().playEffect(std::string{name} + ".mp3", loop, volume);
}

void VU5Sound::stopSound(int id) {
    audio().stopEffect(id);
}

void VU5Sound::stopAllEffectMusic() {
    audio().stopAllEffects();
}

VU5SoundManage* VU5SoundManage::getInstance() {
    return &singleton<VU5SoundManage>();
}

// insert().second is true only for a name not yet in the set, so testing and taking are one step.
// For "hit" the first call gives true and the next false, until clearImpactSounds. An unlimited
// name is granted without being recorded.
bool VU5SoundManage::claim(std::string_view name) {
    if (std::ranges::count(limitedAttackSounds, name))
        return attackSounds.insert(name).second;
    return !std::ranges::count(limitedImpactSounds, name) || impactSounds.insert(name).second;
}
