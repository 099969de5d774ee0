/*
 * Shows and hides the pictures and looping animations laid over a unit while an effect holds. A
 * typical show method attaches its sprite on the first call, keeps it in a member and afterwards
 * only makes it visible again; the matching hide method either hides that sprite for reuse or
 * discards it, so that the next show builds a new one. One-shot effects keep no member and vanish
 * when their actions end. Places and draw orders are taken from the body, the picture or the
 * health bar, so those must exist before an effect is shown.
 */
#include "app/ids/Sounds.h"
#include "battle/unit/look/Frames.h"
#include "framework/NodeIndex.h"
#include "framework/widgets/VU5ProgressTime.h"
#include "util/VU5Sound.h"

namespace {

constexpr int ShieldOrder = 200;

/// Springs up, stays for a moment and hides.
void popUp(Node& node, Point place, int zOrder) {
    // The node is reused, so a run still going must end first; otherwise its closing hide would
    // cut the new appearance short.
    node.stopAllActions();
    node.setVisible(true);
    node.setPosition(place);
    node.setLocalZOrder(zOrder);
    node.setScale(0.008f);
    // Grows past the resting size to 0.92, settles at 0.8 and hides 1.08 seconds after the call
    // (0.1 + 0.18 + 0.1 + 0.7).
    node.runAction(act::sequence(act::delay(0.1f), act::scaleTo(0.18f, 0.92f), act::scaleTo(0.1f, 0.8f),
                                 act::delay(0.7f), act::hide()));
}

// Built once per unit and left without a count; connectEffect looks up the same "text" child and
// writes the number before each appearance.
Node* makeConnectLabel() {
    Node* label = loadLayout("outLine.csb");
    label->setAnchorPoint(CentreAnchor);
    Text* text = NodeIndex{label}.text("text");
    text->setAnchorPoint(CentreAnchor);
    text->setPosition(label->getContentSize().centre());
    text->setFontSize(23);
    text->setHorizontalAlignment(TextHAlignment::Right);
    text->setVerticalAlignment(TextVAlignment::Center);
    return label;
}

} // namespace

void VU5UnitLayer::showCharmEffect() {
    // A second call while charmed leaves the running loop alone. After hideCharmEffect the next
    // call builds a new one, placed by wherever the health bar is then.
    if (charmOverlay)
        return;
    charmOverlay =
        attachLoop(*this, "charmEffect", 10, 1, hpBar->getPosition() + Point{0, 18}, hpBar->getLocalZOrder() + 1);
    charmOverlay->setScale(1.3f);
}

void VU5UnitLayer::hideCharmEffect() {
    discard(charmOverlay);
}

void VU5UnitLayer::showHolyShieldEffect() {
    if (!holyShieldOverlay)
        holyShieldOverlay = attachSprite(*this, "holyShield.png", onAxis(*this, -8), ShieldOrder, BottomAnchor);
    // Reset on each call, so that a reused shield grows from 0.4 to full size again instead of
    // simply reappearing.
    holyShieldOverlay->setScale(0.4f);
    holyShieldOverlay->setVisible(true);
    holyShieldOverlay->runAction(act::scaleTo(0.1f, 1));
}

void VU5UnitLayer::hideHolyShieldEffect() {
    // One call takes down both shields: the holy one made here on demand and the gem one that
    // addStatusOverlays creates in advance.
    setShown(holyShieldOverlay, false);
    setShown(gemShieldOverlay, false);
}

void VU5UnitLayer::holyShieldBreakEffect() {
    // Dividing by the game speed keeps the burst in step with a faster battle: at speed 2 it lasts
    // 0.175 seconds.
    attachOnce(*this, "eggBombEffect", 7, 0.35f / gameSpeed(), onAxis(*this, -50), ShieldOrder, BottomAnchor);
}

void VU5UnitLayer::fragileEffect() {
    attachOnce(*this, "fragile", 13, 0.6f, onAxis(*this, 120), overBody(*this, 1));
}

void VU5UnitLayer::showLostTargetEffect() {
    // The mark leans to one side of the head: 20 to the right of the picture for a flipped unit,
    // 20 to the left otherwise. It is removed after about 1.3 seconds.
    Sprite* mark =
        attachSprite(*this, "lostTargetEffect.png", image->getPosition() + Point{isFlipped() ? 20 : -20, 75}, 600);
    mark->setScale(0.01f);
    mark->runAction(act::sequence(act::scaleTo(0.1f, 0.75f), act::delay(1.2f), act::removeSelf()));
}

void VU5UnitLayer::blockEffect() {
    const float time = 0.3f / gameSpeed();
    Sprite* flash =
        attachSprite(*this, "blockEffect.png", {isFlipped() ? 16 : 70, bodyMiddle(*this).y}, overBody(*this, 1));
    flash->setFlippedX(isFlipped());
    // Growing and fading run together and take equally long, so the flash is fully transparent at
    // the moment it is removed.
    flash->runAction(act::sequence(act::spawn(act::scaleTo(time, 1.4f), act::fadeOut(time)), act::removeSelf()));
}

void VU5UnitLayer::showDrunkEffect() {
    if (!drunkOverlay) {
        drunkOverlay = attachLoop(*this, "drunkEffect", 12, 0.9f, getContentSize().centre(), 0);
        // Set only at creation, as hiding the loop does not touch its opacity.
        drunkOverlay->setOpacity(200);
    }
    drunkOverlay->setVisible(true);
}

void VU5UnitLayer::hideDrunkEffect() {
    setShown(drunkOverlay, false);
}

void VU5UnitLayer::showPurifyEffect(bool shown) {
    // Passing false never creates the loop. The frame time is fixed at creation, so a later change
    // of game speed does not reach an existing loop.
    if (shown && !purifyOverlay)
        purifyOverlay =
            attachLoop(*this, "purify", 3, 0.09f / gameSpeed(), getContentSize().centre(), overBody(*this, 1));
    setShown(purifyOverlay, shown);
}

void VU5UnitLayer::showSneakEffect() {
    // The setting is read only on showing; an overlay that is already visible stays so until
    // hideSneakEffect.
    if (!global().spriteEffectsOn)
        return;
    if (!sneakOverlay)
        sneakOverlay = attachLoop(*this, "sneakEffect", 13, 1, onAxis(*this, 0), overBody(*this, 10), BottomAnchor);
    sneakOverlay->setVisible(true);
}

void VU5UnitLayer::hideSneakEffect() {
    setShown(sneakOverlay, false);
}

void VU5UnitLayer::showWallShieldEffect() {
    if (!wallShieldOverlay)
        wallShieldOverlay =
            attachLoop(*this, "wallShieldEffect", 9, 0.7f / gameSpeed(), bodyMiddle(*this), overBody(*this, 10));
    wallShieldOverlay->setVisible(true);
}

void VU5UnitLayer::hideWallShieldEffect() {
    setShown(wallShieldOverlay, false);
}

void VU5UnitLayer::showBloodthirstyEffect() {
    if (!bloodthirstyOverlay)
        bloodthirstyOverlay = attachSprite(*this, "bloodthirstyEffect.png", {}, overBody(*this, 10));
    Sprite& mask = *bloodthirstyOverlay;
    // Put back on every call, because a bob stopped halfway would leave the mask up to 5 points
    // off its place.
    mask.setPosition(onAxis(*this, getUnitHeight() + 20));
    // This also cancels a fade-out begun by hideBloodthirstyEffect, whose last step would
    // otherwise hide the mask that has just been shown.
    mask.stopAllActions();
    mask.setScale(0.5f);
    mask.setVisible(true);
    mask.setOpacity(0);
    const float time = 0.5f / gameSpeed();
    mask.runAction(act::spawn(act::fadeIn(time), act::scaleTo(time, 1)));
    // The three moves add up to zero (-5 + 10 - 5), so the mask never drifts. At game speed 1 a
    // full bob takes two seconds, and it runs beside the fade-in as a separate action.
    mask.runAction(act::repeatForever(
        act::sequence(act::moveBy(time, {0, -5}), act::moveBy(2 * time, {0, 10}), act::moveBy(time, {0, -5}))));
}

void VU5UnitLayer::hideBloodthirstyEffect() {
    if (bloodthirstyOverlay)
        bloodthirstyOverlay->runAction(act::sequence(act::fadeOut(0.5f / gameSpeed()), act::hide()));
}

void VU5UnitLayer::showPlague() {
    // The plague hangs on the map and not on the unit, so it needs a battle and its place is in
    // map coordinates.
    if (!battle())
        return;
    if (!plagueOverlay)
        plagueOverlay = attachLoop(*battle()->mapNode, "plagueEffect", 15, 1, getPosition() + Point{0, 8}, 1);
    // In a tree the effect goes 16 below the centre of the field instead of 8 above the unit's own
    // position.
    if (onTree && currentField && currentField->isTree())
        plagueOverlay->setPosition(currentField->getCenter() + Point{0, -16});
    plagueOverlay->setVisible(true);
}

void VU5UnitLayer::hidePlague() {
    // Discarded rather than hidden, because outside a tree the place is set only at creation and
    // the unit may stand elsewhere next time.
    discard(plagueOverlay);
}

void VU5UnitLayer::showCurseEffect() {
    if (!curseOverlay)
        curseOverlay = attachLoop(*this, "deathGod", 5, 0.35f / gameSpeed(),
                                  onAxis(*this, getContentSize().height + 10), overBody(*this, 10));
    curseOverlay->setVisible(true);
}

void VU5UnitLayer::hideCurseEffect() {
    setShown(curseOverlay, false);
}

void VU5UnitLayer::showProtectEgg() {
    if (!protectEgg)
        protectEgg = attachSprite(*this, "protectEggEffect1.png", {}, overBody(*this, 5), BottomAnchor);
    // The empty point given at creation is only a placeholder; the egg is placed from the picture
    // on each call.
    protectEgg->setPosition(image->getPosition() + Point{0, -15});
    protectEgg->setVisible(true);
}

void VU5UnitLayer::hideProtectEgg() {
    setShown(protectEgg, false);
}

void VU5UnitLayer::showActionFlame() {
    if (!actionFlame)
        actionFlame = attachSprite(*this, "berserkFlame_idle1.png", {}, overBody(*this, -1), BottomAnchor);
    actionFlame->setVisible(true);
    berserkFlameAnimateIdle();
    // Size, place and facing are set again on each call, so a reused flame matches a unit that has
    // turned since.
    actionFlame->setScale(0.9f);
    actionFlame->setPosition(image->getPosition() + Point{0, -15});
    actionFlame->setFlippedX(isFlipped());
}

void VU5UnitLayer::hideActionFlame() {
    setShown(actionFlame, false);
}

void VU5UnitLayer::showEncijietuoEffect() {
    if (!encijietuoOverlay)
        encijietuoOverlay = attachLoop(*this, "encijietuoEffect", 4, 0.3f, {}, overBody(*this, 5), BottomAnchor);
    encijietuoOverlay->setPosition(image->getPosition());
    encijietuoOverlay->setVisible(true);
}

void VU5UnitLayer::hideEncijietuoEffect() {
    setShown(encijietuoOverlay, false);
}

void VU5UnitLayer::showBuryEffect() {
    if (!buryOverlay)
        buryOverlay = attachLoop(*this, "buryeffect", 4, 0.25f, {}, overBody(*this, -10));
    buryOverlay->setPosition(image->getPosition() + Point{0, 15});
    buryOverlay->setVisible(true);
}

void VU5UnitLayer::hideBuryEffect() {
    setShown(buryOverlay, false);
}

void VU5UnitLayer::showShadowMantleEffect() {
    if (!shadowMantleOverlay)
        shadowMantleOverlay = attachLoop(*this, "shadowMantleEffect", 6, 0.45f, {}, overBody(*this, 10));
    shadowMantleOverlay->setPosition(bodyMiddle(*this));
    shadowMantleOverlay->setVisible(true);
    // Undoes the fade-out of hideShadowMantleEffect, which would leave the reused mantle visible
    // but fully transparent.
    shadowMantleOverlay->setOpacity(255);
}

void VU5UnitLayer::hideShadowMantleEffect() {
    if (shadowMantleOverlay)
        shadowMantleOverlay->runAction(act::sequence(act::fadeOut(0.5f), act::hide()));
}

void VU5UnitLayer::showBloodBurstEffect() {
    if (!bloodBurstOverlay)
        bloodBurstOverlay = attachLoop(*this, "bloodBurstEffect", 6, 0.6f, bodyMiddle(*this), overBody(*this, 10));
    if (!bloodBurstBar) {
        bloodBurstBar = attachSprite(*this, "bloodBurstHeartEffect1.png", bodyMiddle(*this), overBody(*this, 10));
        // The heart starts small, and hideBloodBurstEffect reads its scale at the end to size the
        // burst.
        bloodBurstBar->setScale(0.3f);
    }
}

void VU5UnitLayer::hideBloodBurstEffect() {
    // Without a heart there is neither sound nor burst, so the method can be called on any unit,
    // as hideEffectAnimate does.
    if (bloodBurstBar) {
        VU5Sound::playOtherEffect(sound::BloodBurst);
        Sprite* heart = attachOnce(*this, "bloodBurstHeartEffect", 6, 0.4f, bloodBurstBar->getPosition(),
                                   bloodBurstBar->getLocalZOrder() + 1);
        // The burst takes the size the heart has reached, but at most full size: 0.3 stays 0.3,
        // while 1.6 becomes 1. Place, order and scale must be read before the heart is discarded
        // below.
        heart->setScale(std::min(bloodBurstBar->getScale(), 1.0f));
    }
    discard(bloodBurstOverlay);
    discard(bloodBurstBar);
}

void VU5UnitLayer::showPoisonUltra() {
    loadSheet("poisonEffect");
    // Needs the poisonOverlay that initEffect creates, since the fumes are drawn one step above
    // it.
    Sprite* fumes = attachSprite(*this, "poisonEffect1.png", bodyMiddle(*this), poisonOverlay->getLocalZOrder() + 1);
    // Ten passes of 0.1 seconds each, so the fumes last about a second whatever the game speed.
    fumes->runAction(act::sequence(act::repeat(playFrames("poisonEffect", 9, 0.1f), 10), act::removeSelf()));
}

void VU5UnitLayer::connectEffect(int count) {
    constexpr int SmallestCountShown = 3;
    // Mark and label are always created together, so checking the mark covers both.
    if (!connectMark) {
        connectMark = attachSprite(*this, "connectEffect.png", {}, 0);
        connectLabel = attachNode(*this, makeConnectLabel(), {}, 0);
    }
    // Chosen anew each time, because connectHigh may have changed since the mark was made.
    connectMark->setTexture(connectHigh ? "connectHighEffect.png" : "connectEffect.png");
    popUp(*connectMark, bodyMiddle(*this) + Point{0, 50}, hpBar->getLocalZOrder() + 1);
    // A count of 2 pops up the mark alone, while 3 adds "x3". The label has to be hidden here
    // since it may still be showing an earlier count.
    if (count < SmallestCountShown)
        return connectLabel->setVisible(false);
    NodeIndex{connectLabel}.text("text")->setString("x" + std::to_string(count));
    // Place and order follow the mark, which must therefore pop up first; the label ends two steps
    // above the health bar.
    popUp(*connectLabel, connectMark->getPosition() + Point{25, -10}, connectMark->getLocalZOrder() + 1);
}
