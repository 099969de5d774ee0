/*
 * Holds the resource folders as a compact table, one row for each parent folder, and expands it
 * into a flat list of paths. The table is walked from top to bottom and each row from left to
 * right, so the order of the text is the order of the list. GameApplication hands the paths to the
 * file system one by one at launch, before the first scene is shown. Nothing here looks at the
 * disk, so a misspelt folder becomes a path like any other and goes unnoticed at this point.
 */
#include "app/SearchPaths.h"

#include "util/GameDataUtils.h"

namespace {

// One row of the table: a parent folder and the folders directly below it. The row {"map/",
// "boatWave chapterIcon"} would stand for the two paths "map/boatWave" and "map/chapterIcon". It
// does not stand for "map" itself, which has to be named in the row of its own parent.
struct FolderGroup {
    // Put before each name exactly as it stands, so it must end with a slash, or be empty for
    // folders right below the resource root. Written as "map", it would turn "boatWave" into
    // "mapboatWave".
    const char* parent;
    // As the blank separates names, a folder with a blank in its own name cannot be listed here.
    const char* folders; ///< Separated by blanks.
};

// Rows do not reach into deeper levels: a folder with subfolders is named in its parent's row and
// has a further row of its own. The path "unit/pirate/pirateRed" needs the row "unit/pirate/",
// while "unit/pirate" comes from the name "pirate" in the row "unit/". The same name may stand
// under several parents, as "equipPanel" does below "campIcon/" and "campIcon/heroIcon/", because
// the full paths differ. Long rows are adjacent string literals that the language joins without
// adding anything, so each piece but the last must end with a blank; otherwise "circle" and
// "comres" would merge into "circlecomres".
constexpr FolderGroup folderGroups[] = {
    {"", "ball base battleIntroduce battleMap buttonHero buttonJob buttonSkill buttonSkin campIcon card chat circle "
         "comres configure csvFiles Default dialogIcon dialogueRole effect fonts grid handBook item lebian library "
         "load loading map monsterPic newCard progress result shader sounds teachPic tool ui UItext unit"},
    {"ball/",
     "aerolite arcaneBall bigFireBall blueSkeletonBall DarkArrow dart energyNet evilBall fireArrow fireBall "
     "fireballMiddle flameDragonCharge flyGear frostDragonCharge furnaceBall magicStorm pokerBall pokerBallSmall "
     "reflectDart spore starBall throughArrow"},
    {"base/", "alertWindown loadingBar notionWindow"},
    {"battleMap/",
     "chapter1 chapter10 chapter11 chapter2 chapter3 chapter4 chapter5 chapter6 chapter7 chapter8 chapter9 chest "
     "fieldItem fog map200 map201 map202 mapPVP midNight scretItem statue stelae well"},
    {"battleMap/chapter1/", "map0 map1 map2 map3 map4 map46 map5 map6 map7"},
    {"battleMap/chapter10/", "map100 map101 map102 map103 map104 map105 map106 map95 map96 map97 map98 map99"},
    {"battleMap/chapter11/", "map107 map108 map109 map110 map111 map112 map113 map114 map115 map116 map117 map118"},
    {"battleMap/chapter2/", "map10 map11 map12 map13 map14 map15 map16 map17 map18 map8 map9"},
    {"battleMap/chapter2/map10/", "rockAnimate"},
    {"battleMap/chapter2/map18/", "chimney machineSmallBoom"},
    {"battleMap/chapter3/", "map19 map20 map21 map22 map23 map24 map25 map26 map27 map28 map29"},
    {"battleMap/chapter3/map25/", "piaoliu"},
    {"battleMap/chapter4/", "map30 map31 map32 map33 map34 map35 map36 map37"},
    {"battleMap/chapter5/", "map38 map39 map40 map41 map42 map43 map44 map45"},
    {"battleMap/chapter6/", "map47 map48 map49 map50 map51 map52 map53 map54 map55 map56 map57 map58"},
    {"battleMap/chapter7/", "map59 map60 map61 map62 map63 map65 map66 map67 map68 map69 map70"},
    {"battleMap/chapter8/", "map71 map72 map73 map74 map75 map76 map77 map78 map79 map80 map81 map82"},
    {"battleMap/chapter9/", "map83 map84 map85 map86 map87 map88 map89 map90 map91 map92 map93 map94"},
    {"battleMap/fieldItem/", "jail scorchField temple trapTag tree water"},
    {"battleMap/fieldItem/temple/", "templeLight"},
    {"battleMap/scretItem/", "mermaidImage"},
    {"battleMap/statue/", "statueEffect"},
    {"campIcon/",
     "7daysIcon activityIcon bagIcon boxPanel camp chatIcon crystalsEffect dragonIcon DungeonIcon equipPanel "
     "foreverIcon friendIcon gropupIcon headPanelIcon heroIcon keyIcon limitActivityIcon mailIcon newRes payIcon "
     "pvpIcon pvpRankIcon serviceWarIcon setHeadIcon setIcon shopIcon showUI signIcon slotIcon smithyIcon taskIcon "
     "techIcon throneIcon turnTableIcon worldIcon"},
    {"campIcon/boxPanel/", "copperBox gboxAnimation glodBox lightEffect sboxAnimation silverBox"},
    {"campIcon/dragonIcon/", "dragonIconEgg"},
    {"campIcon/equipPanel/", "equipEffect"},
    {"campIcon/gropupIcon/", "questIcon"},
    {"campIcon/heroIcon/", "equipPanel heroDetail heroEffect heroLine herostar propers"},
    {"campIcon/heroIcon/heroEffect/",
     "blueStarAnimate heroUpBg heroUpEnd heroUpLightIn heroUpLightOut starAnimate unlockSkillEffect upSkillEffect"},
    {"campIcon/pvpIcon/", "pvp_battle"},
    {"campIcon/techIcon/", "legendPouchEffect reserchBoxEffect stoneSoulPouchEffect techPic"},
    {"comres/", "loadRes"},
    {"comres/loadRes/", "Load"},
    {"effect/",
     "activateEffect aeroliteEffect aeroliteFireEffect angelEffect arcaneEffect arcaneShoot armourBreak "
     "arrowMeteorEffect ashes ashesBurn assassinBlade attractSoulEffect avengePieceEffect axeEffect backstabEffect "
     "bearBlade beat berserkFlame bigThunderEffect blackFog blackFrost blackFurnaceEffect blackInk blackSmoke "
     "bladeMasterEffect bladeTide blastEffect bleedEffect blink blizzard bloodBurstEffect bloodHitEffect blueFire "
     "blueSmoke boneDead bonePrison bounceEffect breakIceEffect brownSmoke bubbleEffect bucketBreak buildAnimate "
     "buildSmoke bulletRainEffect burn burnEarthEffect burnEarthMask buryeffect buttonBuidEffect buttonHighLight "
     "canEnhance canUnlockEffect cardBurningEffect chargeEffect charmEffect chimeraHitEffect chimeraUltraEffect "
     "chituEffect clawCountEffect clawEffect cleanEffect coin CrackEvil crazyEyeEffect critalSwordEffect "
     "curelessEffect darkBladeEffect darkEffect darkWheel darkWheelLight dartBig deadAnimate deathGod "
     "defenseEffect demonSkinEffect devilMeteorEffect dragonBurst dragonWave dropEffect druidHealEffect "
     "drunkEffect earthFire eggBombEffect encijietuoEffect energy energyHit estarEffect evilEffect evolveCircle "
     "evolveSmoke evolWheel explode explosion faintEffect faithSpearBuff fearEyeEffect fenrirUltraEffect "
     "firebeatEffect fireBucketBreak firecracker fireEarthEffect firePillar fireRingEffect fireTearSmoke fireWing "
     "fistTide flaLight flame forceEffect forgeTableBuffEffect fragile freshDead furnaceAnimate ghostEndSmoke "
     "ghostStartSmoke glowShieldEffect goddessMagic goldArmorBreakEffect grapeSmoke greenBurst greenFog greenSmoke "
     "guanyuWheel guardEffect hammerEffect hammerExplode healEffect heartBlade heartBladeEffect heartSword "
     "heroLvUp highHealEffect holyBeatEffect holyHitEffect holyHorse hookEffect iceBeat iceBomb iceBreak iceChop "
     "iceEffect iceShieldEffect infect inflame inkEffect jobEffect knightSmoke laser laserEffect laurelEffect "
     "lavaSwamp lightBallEffect lightFog lightHeal lightingChain lightning litEffect littleFire machineDead "
     "machineExplode machineSmoke magicCircle magicRune missileExplodeEffec moonFireEffect mushRoomEffect music "
     "nightElfHorse normalHorse nuclear ocopusShake offensiveEffect paperEffect peaceEffect piranhaEffect "
     "pirateWaterEffect plagueEffect poisonEffect poisonHitEffect pokerbeat potions prick protectEggEffect "
     "puckNetEffect purify purpleLineEffect qiHitEffect rebornEffect rebornFire rebornSkeletonEffect "
     "redDragonEffect redFog redSmoke releaseUndead repent repentLight rifleSmoke roarEffect rogueBlade "
     "rollStoneEffect roseHit roseLight roseWheel roseWheelLight saintEffect shadowDragonLaser shadowMantleEffect "
     "shadowSeedEffect shapeSmoke sheep shieldBreak shieldSmoke shipBomb shipBreakEffect shipTide silent "
     "skeletonBomb skeletonChainEffect skeletonEyeEffect skeletonRebornEffect skillingEffect sleepEffect slimeDead "
     "slimeFog slimeSpliteEffect smallHealEffect smallPurifyEffect smallTide sneakEffect soulAnimate soulAttack "
     "soulAttackEnhance soulBuff soulEffect soulEffectEnhance soulHammer spadeEffect speedLine spiderNetEffect "
     "spiderQueenEffect splitGroundEffect spring spurtEffect stamp storm stormSmall suckBloodEffect swamp "
     "sweepEffect tauntEffect tearFocusEffect tentacle thorn thunder thunderEffect tide tomato trapCave "
     "trapEventEffect trapFire trapSpine trapTar treeBlueBind treeHands treeMan treePriestEffect treeRedHeal "
     "treeThorn treeYellowMagic trueQi tsunamiEffect turnBack twisteNether ultra ultraFire ultraRed ultra_grape "
     "undeadBeat upgradeAnimation upgradeAnimationGreen wallShieldEffect waterBeat waterDragonIce waterDragonWave "
     "weak wheel wheelLight wingEvilEffect wisdom woodDead ZeusEffect"},
    {"effect/forceEffect/", "forceEffect_blue forceEffect_green forceEffect_red forceEffect_yellow"},
    {"library/", "monsterPic"},
    {"load/", "chooseRole newLoadIcon server start"},
    {"map/", "boatWave chapterIcon chapterMap mapAnimation"},
    {"map/chapterIcon/", "chapterBoxEffect chapterDiamondEffect chapterGoldEffect chapterIcon_Head h_guanEffect"},
    {"newCard/", "newcardIcon"},
    {"progress/", "defienProgress"},
    {"result/", "unlockEffect unlockTip"},
    {"sounds/", "attack build die hit music scene voice"},
    {"ui/", "battleLabel fingerAnimate ultraStar"},
    {"unit/",
     "abyssTerror alice apprentice arcane arcDemon archer assassin avengeSoul Balrog bard barman barmanRed "
     "barrowBomb battery bear berserker billyTheLord bishop bladeMaster blinkMage bloodWolf bluesailor bodyguard "
     "bodyguardA bomb bonfire bucket callGate captain caster cateran cateranArmour cavalry centurion "
     "centurionArmor chimera chimeraModel conjure conveyGate crabBlue crabCyan crabGreen crabRed crabYellow "
     "cutpurse darkBlade demonCircle demonLrod Devil Devil_LeftArm Devil_RightArm doctor dog dragonKnight "
     "dragonLord dragonRose dreadLord druid dwarf dwarfCreater dwarfDestroyer eagle evilMageMaster evolSword "
     "exploder fenrir fete fighter fireBucket fireDragon fireMachine fishman fishmanBig fishManYellow fogCaller "
     "fogCreater fogDemon fogDemonGreen fogdemonRed fogEater overseer forgeTable frostDragon frostGoddess "
     "frostWitch furnace gang gangAmour gangboss gangbossBlack ghost ghostCaptain GhostDemon ghostGreat "
     "ghostKnight ghostRogue ghostSailors ghostSoldier ghostSummon ghostWizard Ghoul gnomesChemist gnomesGrenadier "
     "goldenKnight guanyu guard guardFete guardFeteArmor guardMan guardManArmor guardWolf gundambow gunner "
     "hammerman heavySword hedgehog hellFire hellHound holyKnight hugeHedgehog hunter iceElement iceMachine "
     "iceMonster iceWizard inferiorDevil infernalArcher infernalWarrior ironsmithWolf joker killer knight "
     "lavaHound leviathan lich lifeStealer lightBlade lightBladeMaster lighter littleDemon longbow loyalbow lvbu "
     "lvBuSoldier machinebow mage magicDragon magician marquis maskDancer medusa mermaid Miasma minister missile "
     "mistyFairy morte Murloc mushRoom naga nagaKing nagaPrince necromancer nian nightApostle nightElf ninjia "
     "ocopus officer officerArmor operator phantomBlade pirate pirateDoctor Plague plagueWalker poisonWalker "
     "polarBear preacher priest psyker puck puppet quinta range recluse redDragon redsailor repairer rifleman "
     "rogue sailor sailorBoss sailorRepair satanApostle scholar scout seer sepia shadowBlade shadowDemon "
     "shadowDemonRed shadowDevil shadowDragon shadower shadowSong shadowWolf shakeMachine shaman shell shieldMan "
     "shopper singer Siren skeletonArcher skeletonFighter skeletonFighterA skeletonFighterS skeletonKing "
     "skeletonKnight skeletonMage skeletonPriest skeletonPrisoner skeletonRogue skyKnight slashWolf slime "
     "slimeKing slimeKingYellow slimeYellow sniper snowGuy snowMan snowMonster snowMonsterKing snowSoul sorcerer "
     "soulMage soulMageMaster spiderBanshee spiderBreeder spiderCaves spiderLittle spiderNet spiderQueen "
     "spiderSapper spiderToxin spiderWeave stalker stormGod Stormstout succubus Sunshangxiang swordman thief "
     "titanCreater trainer tramcar Traxex treasureGlobin treeBaby treeBlue treeBoss treeDruid treeElder "
     "treeFinalBoss treeGreen treePriest treePurple treeRed treeYellow turtle undead viodTerror violetAssassin "
     "voidGuard Wardeath Warfare warlock watcherCaptain watcherGuard waterDragon watherHunt whiteDragon whiteQueen "
     "wild windWalker wineBucket wizard wizardWolf wolf wolfMarquis woodMachine worm Zeus"},
    {"unit/ocopus/", "handBehind handFront handMiddle"},
    {"unit/pirate/", "pirateBlack pirateBlue pirateBrown pirateGray pirateRed"},
    {"unit/shaman/", "cureTotems fireTotems thunderTotems"},
    {"unit/treeFinalBoss/", "treeBranch treeChangeAnimate treeHeart treeVines"},
    {"unit/waterDragon/", "waterDragon_ready"},
};

} // namespace

// Builds the list afresh on each call and leaves it to the caller; nothing is cached. The paths
// are relative and carry no slash at the end, such as "ball", "base/loadingBar" or
// "battleMap/chapter2/map10/rockAnimate". The resource root itself is not among them.
std::vector<std::string> resourceSearchPaths() {
    std::vector<std::string> paths;
    // The first row has an empty parent, so the list begins with the bare names "ball", "base" and
    // "battleIntroduce". After "unit", the last name of that row, come "ball/aerolite",
    // "ball/arcaneBall" and so on. Since the row of a parent stands above the rows of its
    // subfolders, a shallower folder is listed before the ones inside it.
    for (const auto& [parent, folders] : folderGroups)
        for (const std::string& folder : GameDataUtils::split(folders, " "))
            paths.push_back(parent + folder);
    // Returned in table order, neither sorted nor rid of duplicates. The order matters when two
    // folders hold a file of the same name, as the folder that is searched earlier supplies it:
    // "monsterPic" stands before "library/monsterPic". Moving a name or a row can therefore change
    // which picture or sound the game loads, even though the set of folders stays the same.
    return paths;
}
