/*
 * Groups the scene nodes that make up a unit's picture: the body with its bars and labels, the
 * overlays for statuses, and the extras of particular kinds. These are plain data without methods,
 * so the code that shows a picture must also set and clear its handle and any flag beside it. A
 * null handle means that there is no such picture at the moment.
 */
#pragma once

#include "app/Engine.h"

// Named only, since the structs below refer to these classes through handles.
class VU5DefineProgress;
class VU5ProgressTime;

/// The body, and the bars and labels over it.
struct BodyNodes {
    // The walking code mirrors and rotates this sprite, not the whole unit, so a turn made there
    // does not touch the unit's own transform.
    Strong<Sprite> image; ///< mirrored while the unit faces left
    Strong<Sprite> shadow;
    Point shadowPosition;
    int loopSound = 0;
    bool noBars = false;
    float barRefresh = 0;
    Strong<VU5ProgressTime> hpBar;
    Strong<VU5ProgressTime> armourBar;
    // Weak because a unit refers to this bar without owning it, unlike the two bars above.
    Weak<VU5DefineProgress> bossBar; ///< the battle's
    Strong<Sprite> energyBarBack;
    Strong<ProgressNode> energyBar;
    Strong<Sprite> energyIcon; ///< also plays the shine of a full gauge
    Strong<Node> offensiveMark;
    Strong<Label> demageLabel;
    Strong<Label> infoLabel;
    Strong<Label> levelLabel;
    Strong<Sprite> soulBarBack;
    Strong<ProgressNode> soulBar;
    Strong<Label> soulLabel;
    Strong<Sprite> headShotTab;
    Strong<Node> caption;
    Strong<Sprite> canUpTip;
    bool canUpTipShown = false;
    Strong<Sprite> skillColdTip;
    bool skillColdTipShown = false;
    Strong<Node> talkBubble;
    Strong<Label> talkLabel;
};

/// The pictures of statuses. Most are null until first shown.
struct StatusOverlays {
    // Each status has a handle of its own, so several can show at once and one can be taken down
    // without touching the others.
    Strong<Sprite> frozenOverlay, slowOverlay, litOverlay, faintOverlay, sleepOverlay, silenceOverlay;
    Strong<Sprite> tauntMark, chooseMarker, netSprite, bindImage, charmOverlay, drunkOverlay, inkSprite;
    Strong<Sprite> poisonOverlay, curelessOverlay, healLowOverlay, goatCurseOverlay, curseOverlay, plagueOverlay;
    Strong<Sprite> inflameOverlay, repentOverlay, blastOverlay, purifyOverlay, scarySprite, tearSprite;
    Strong<Sprite> gemShieldOverlay, holyShieldOverlay, wallShieldOverlay, glowShieldSprite, defenseOverlay;
    Strong<Sprite> sneakOverlay, bloodthirstyOverlay, thornOverlay, bubbleOverlay, thunderSprite, skeletonSprite;
    Strong<Sprite> protectEgg, encijietuoOverlay, buryOverlay, shadowMantleOverlay, actionFlame, battleUpSprite;
    Strong<Sprite> bloodBurstOverlay, bloodBurstBar, activeBombSprite, bombSprite, countdownMark, connectMark;
    Strong<CharMapLabel> bombLabel;
    Strong<Label> countdownLabel;
    Strong<Node> connectLabel;
    Strong<Sprite> bounceOverlay;
    bool bounceShowing = false;
};

/// Pictures that only some kinds carry.
struct KindOverlays {
    // Towers and heroes
    Strong<Sprite> wheelSprite, wheelLightSprite, displayWheelSprite, phantomRider, aimLine, lightCircle, heartSword;
    Strong<Sprite> chargeEffect, lightBallEmpty, soulRound, soulSplit, greenLine, purpleLine, eyeEffect;
    Strong<ProgressNode> lightBallBar, lightBallBar2;
    Strong<Sprite> partSprite; ///< the shaman's cure totem
    // Apart from partSprite because a shaman can have all three totems at once: raiseTotems checks
    // a separate flag for each.
    Strong<Sprite> fireTotemSprite, thunderTotemSprite;
    // Monsters
    Strong<Sprite> goldArmorSprite, suckBloodOverlay, clawSprite, queenSprite, sightSprite, speedLine, forceOverlay;
    Strong<Label> goldArmorLabel;
    Strong<Sprite> chainNode;     ///< the chain between two prisoners
    Strong<Sprite> chainsOverlay; ///< the shackles on one
    Strong<Sprite> bucketSprite, gunnerSeat, gunnerWheel, demonSkinOverlay, quintaFire, billyFire, slumberingLord;
    Strong<Sprite> treeHeart, treeHeartBranch, treeBranch, treeEye;
    Strong<Sprite> headUltraNode, invincibleMark, fenrirUltraOverlay, goddessMagic, goddessRedEyes, goddessGlow;
    // Scenery
    Strong<Sprite> brambleSprite, steleSprite;
    Strong<Sprite> bonfireMarker, bonfireFire;
    float bonfireBarWidth = 0;
};
