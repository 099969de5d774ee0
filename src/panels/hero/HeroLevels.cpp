// Unlocking a unit and raising its level, with soul stones or, for a middle tower, with diamonds.

#include "app/VU5Global.h"
#include "battle/hud/VU5BattleTip.h"
#include "battle/unit/VU5UnitLayer.h"
#include "framework/GameAlertManager.h"
#include "framework/GameNotificationManager.h"
#include "framework/Labels.h"
#include "framework/ShowWindowNotificationData.h"
#include "model/item/VU5ItemInfo.h"
#include "model/player/Grants.h"
#include "model/player/VU5BagInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/unit/VU5Gift.h"
#include "net/VU5TowerHeroNetwork.h"
#include "panels/common/PanelSteps.h"
#include "panels/common/VU5ItemIntroducePanel.h"
#include "panels/hero/RaisingRules.h"
#include "panels/hero/UnitDisplay.h"
#include "panels/hero/VU5HeroPanel.h"
#include "panels/hero/VU5HeroUpPanel.h"
#include "util/GameDataUtils.h"
#include "util/VU5Sound.h"

namespace {

constexpr int NotEnoughDiamondsText = 15;
constexpr int UnlockFirstText = 545;
constexpr int UnlockedByStagesText = 546;
constexpr int HighestLevelText = 547;
constexpr int NotEnoughStonesText = 548;
constexpr int ImprovedText = 549;
constexpr int HealingText = 550;
constexpr int HpText = 551;
constexpr int NewGiftText = 552;
constexpr int AttackText = 553;
constexpr int PoisonText = 554;
constexpr int AskUnlockText = 1576;
constexpr int UnlockPriceText = 1577;
constexpr int AttackRowText = 1578;

/// The text rows of what a level brings a unit.
std::vector<int> gainsOf(int unitType) {
    // Units that heal get a healing row where others have an attack row.
    if (isOneOf(unitType, unit::Priest, unit::Clergy, unit::Minister))
        return {HealingText, HpText, NewGiftText};
    if (isOneOf(unitType, unit::Ranger, unit::WindWalker))
        return {AttackText, PoisonText, HpText, NewGiftText};
    // The Seer's list is health alone, so tipsOn announces no new gift for it.
    if (unitType == unit::Seer)
        return {HpText};
    return {AttackText, HpText, NewGiftText};
}

// Works in two passes. The first creates the pieces and adds them to the unit; the second matches
// the serial numbers in equipnow against the armory, and so depends on the first having filled it.
void applyEquipment(int unitType, ReplyValue data) {
    for (const ReplyValue entry : data["equip"]) {
        auto* piece = make<VU5ItemStruct>();
        piece->setResID(entry["res_id"].toInt(item::None));
        piece->snId = entry["sn_id"].text();
        entry["addition"].readInto(piece->addition);
        entry["quality"].readInto(piece->quality);
        towerInfo().addEquipToTower(unitType, piece);
    }
    // The position in equipnow is the slot number. A serial number that matches no piece leaves
    // its slot as it was.
    for (int slot = 0; slot < data["equipnow"].size(); ++slot)
        for (VU5ItemStruct* piece : towerInfo().getTowerArmoryList(unitType))
            if (piece->snId == data["equipnow"].at(slot).text())
                towerInfo().chooseEquip(unitType, slot, piece);
}

// Draws one half of the before-and-after pair in updateUpLevelPanel. The old stars are removed
// first, because the same nodes are used again for the next level.
void showPortraitAt(const NodeIndex& side, int unitType, int level) {
    side.setImage("pic", soulStonePictureOf(unitType));
    const LevelStars stars = LevelStars::of(level);
    side.node("stars")->removeAllChildren();
    for (int place = 0; place < stars.count; ++place) {
        auto* star = make<Sprite>(stars.blue ? "heroStarB.png" : "heroStarY.png");
        star->setPosition(placeInRow({50, -15}, 24, place, stars.count));
        side.node("stars")->addChild(star);
    }
}

} // namespace

// Decides what a tap on the upgrade button leads to: a warning, the page that shows the stones, or
// an unlock straight away. The checks run from the most basic obstacle to the price, and the first
// that fails gives the message.
void VU5HeroPanel::clickUpgradeButton() {
    const int level = towerInfo().getTowerLevel(currentRole);
    // This comes before the level checks, so a unit still waiting for another one names that one,
    // found MiddleFormOffset numbers above.
    if (!towerInfo().canUnlock(currentRole)) {
        const std::string& middleForm = global().getModel(currentRole + unit::MiddleFormOffset)->name;
        return VU5BattleTip::create()->show2(middleForm, allText(UnlockFirstText), this, {568, 330}, tipLeave::Fade,
                                             false);
    }
    // Units numbered below HeavySwordman are not unlocked with stones. Once past level 0 they are
    // raised like the rest.
    if (currentRole < unit::HeavySwordman && level == 0)
        return warn(UnlockedByStagesText);
    if (level >= VU5UnitModel::getMaxLevel(currentRole))
        return warn(HighestLevelText);

    // Raising a level always shows the stones first. Unlocking does so when universal stones must
    // fill a gap: a price of 20 own and 10 universal stones opens the page, while 30 own and 0
    // universal goes straight to upgradeAndUnlock.
    const StonePrice price = StonePrice::of(currentRole);
    if (!price.isAffordable())
        warn(NotEnoughStonesText);
    else if (level > 0 || price.universal.amount > 0)
        updateComplex();
    else
        upgradeAndUnlock();
}

// Shows the two kinds of stones that would be spent and waits for confirmComplex. Nothing is
// reserved meanwhile; upgradeAndUnlock works out the price again.
void VU5HeroPanel::updateComplex() {
    const auto show = [this](const char* name, ItemAmount stones) {
        const NodeIndex cell = ui.in(name);
        cell.setImage("normalStone", VU5ItemInfo::getItemPicture(stones.id));
        setTextToFit(cell.text("normaltxt"), VU5ItemInfo::getItemName(stones.id), 20, {124, 0});
        cell.setText("stoneNum", fmt::format("x{}", stones.amount));
        // The bubble opens long after this lambda has returned, so the stones and the cell are
        // captured by value.
        VU5ItemIntroducePanel::showWhileHeld(ui.widget(name), this, [=](VU5ItemIntroducePanel& bubble) {
            bubble.setData(stones.id, cell.root()->getPosition());
        });
    };
    const StonePrice price = StonePrice::of(currentRole);
    show("ownStones", price.own);
    show("universalStones", price.universal);
    ui.setVisible("complexPanel", true);
}

// The page's visibility serves as the guard: the first tap hides it, and a second tap finds it
// hidden and sends nothing.
void VU5HeroPanel::confirmComplex() {
    if (!ui.node("complexPanel")->isVisible())
        return;
    ui.setVisible("complexPanel", false);
    upgradeAndUnlock();
}

// Sends the stones for the next step. The level decides which request it is: at 0 the unit is
// added at level 1, otherwise its level is raised. The price is worked out anew, and if the stones
// no longer suffice the call ends silently, as clickUpgradeButton has already given the warning
// where one is due.
void VU5HeroPanel::upgradeAndUnlock() {
    const StonePrice price = StonePrice::of(currentRole);
    if (!price.isAffordable())
        return;
    VU5TowerHeroNetwork& network = *VU5TowerHeroNetwork::getInstance();
    const RequestPair hero{"hero_id", currentRole};
    const RequestPair stones{"re_ress", offeredStacks({price.own, price.universal})};
    if (towerInfo().getTowerLevel(currentRole) == 0)
        network.heroAdd(GameDataUtils::serverParameterList(api::y_add, {hero, {"lev", 1}, stones}), this,
                        &VU5HeroPanel::HTTP_RECEIVE_LockHero);
    else
        network.heroUpLV(GameDataUtils::serverParameterList(api::y_uplev, {hero, stones, {"pexp", 0}, {"hexp", 0}}),
                         this, &VU5HeroPanel::HTTP_RECEIVE_HeroAdd);
}

// The way to unlock with diamonds. A player who cannot pay is warned before being asked. The reply
// goes to the same handler as an unlock with stones.
void VU5HeroPanel::unlockMiddleTower() {
    const int price = VU5TowerInfo::getMiddleTowerUnlockCost(currentRole);
    if (playerInfo().getDiamond() < price)
        return warn(NotEnoughDiamondsText);
    const RequestPairs pairs = {{"hero_id", currentRole}, {"lev", 1}, {"re_diamond", price}};
    const std::string question = formatText(AskUnlockText, price, global().getModel(currentRole)->name);
    // The request goes out when the question is answered, after this function has returned, so
    // pairs is copied into the callback. The price sent is therefore the one shown in the
    // question.
    AlertView* alert = confirm(
        {.type = AlertPanelType::Unlock, .title = "alertTitle2", .text = question, .fontSize = 27}, this, [=, this] {
            VU5TowerHeroNetwork::getInstance()->heroAdd(GameDataUtils::serverParameterList(api::y_add, pairs), this,
                                                        &VU5HeroPanel::HTTP_RECEIVE_LockHero);
        });
    // confirm may give back no alert, hence the test before the price line is added.
    if (alert)
        alert->setDes(formatText(UnlockPriceText, price), 20);
}

// Takes in a newly unlocked unit, whichever way it was paid for. The data is stored first, then
// the panel is refreshed, and the celebration comes last.
void VU5HeroPanel::HTTP_RECEIVE_LockHero(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeededOrAlert())
        return;
    const ReplyValue data = reply.data();
    // The payment is stored before the unit is looked at, so the player's totals are right even if
    // the rest of the reply is passed over below.
    applyPayment(data);
    const int type = data["hero_id"].toInt(-1);
    VU5TowerStruct* record = towerInfo().getTowerStruct(type);
    if (!record || !data.has("lev"))
        return;
    applyHeroes(data);
    applySkins(type, data["skin"]);
    // A reply without nowskin keeps the skin already recorded.
    record->setNowSkin(data["nowskin"].toInt(record->getNowSkin()));
    data["eqlev"].readInto(record->equipLevel);
    applyEquipment(type, data);
    // The result is kept for celebrate, which passes it on to the panel it opens; a plain level
    // raise passes -1 instead.
    const int dragonType = applyDragonLevel(data["whitedragon"]);
    updateHeroInfo();
    celebrate(type, dragonType);
    if (guideLock)
        storeGuideProgress(guideProgress::UnitUnlocked);
}

// Answers the y_uplev request of upgradeAndUnlock, so it deals with a raised level and not with a
// new unit.
void VU5HeroPanel::HTTP_RECEIVE_HeroAdd(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeededOrAlert())
        return;
    applyPayment(reply.data());
    const int type = reply.data()["hero_id"].toInt(-1);
    if (!VU5TowerInfo::isTower(type) || !reply.data().has("lev"))
        return;
    towerInfo().setTowerLevel(type, reply.data()["lev"].toInt());
    updateHeroInfo();
    tipsOn(type);
    celebrate(type, -1);
    // The comparison page is drawn from currentRole and heroUnit, so it is skipped when the reply
    // belongs to another unit than the one on display.
    if (type == currentRole)
        updateUpLevelPanel();
}

// Opens nothing if the player has left the panel before the reply came; the new data has been
// stored by then all the same.
void VU5HeroPanel::celebrate(int unitType, int dragonType) {
    if (isShowing())
        openPanel(make<VU5HeroUpPanel>(unitType, dragonType, this), currentPanelHost());
}

void VU5HeroPanel::tipsOn(int unitType) {
    float delay = 0;
    for (const int gain : gainsOf(unitType)) {
        after(delay, [this, gain] {
            // A gift is new and not an improvement, so its tip says "obtained" where the others
            // use the improved text.
            const bool gift = gain == NewGiftText;
            VU5BattleTip::create()->show2(allText(gain), gift ? "获得" : allText(ImprovedText), this, {568, 300},
                                          tipLeave::Rise, !gift);
        });
        delay += 0.3f;
    }
}

// Compares the unit with itself one level lower. It needs at least level 2, and heroUnit must
// already stand at the new level, since the right-hand values are read from it.
void VU5HeroPanel::updateUpLevelPanel() {
    const int level = towerInfo().getTowerLevel(currentRole);
    if (level <= 1)
        return;
    const NodeIndex page = ui.in("upLevelPanel");
    keepTurning(page.node("light"));
    showPortraitAt(page.in("lay1"), currentRole, level - 1);
    showPortraitAt(page.in("lay2"), currentRole, level);

    // The lower unit gets the same power and equipment as heroUnit, so the differences shown come
    // from the level alone.
    const VU5UnitLayer* before =
        makeDisplayUnit(currentRole, level - 1, heroUnit->getPower(), towerInfo().getCurrentArmoryList(currentRole));
    // Takes the getter as a parameter, so both columns of a bar show the same value. The cast cuts
    // off fractions: 120.9 appears as 120.
    const auto compare = [&](const char* bar, float (VU5UnitLayer::*value)() const) {
        page.in(bar).setText("t2", static_cast<int>((before->*value)()));
        page.in(bar).setText("t3", static_cast<int>((heroUnit.get()->*value)()));
    };
    page.setText("bar1/t1", allText(AttackRowText));
    compare("bar1", &VU5UnitLayer::getDemageBasic);
    compare("bar2", &VU5UnitLayer::getHpMaxBasic);
    compare("bar3", &VU5UnitLayer::getDefenseBasic);
    // Level 2 brings gift 0, hence level - 2, the counterpart of gift + 2 in updateGiftPanel. The
    // early return above keeps the index from going below 0.
    setTextToFit(page.text("giftDescribe"), VU5Gift::getDescribe1(giftKey(), level - 2), 26, {455, 0});
    page.root()->setVisible(true);
}
