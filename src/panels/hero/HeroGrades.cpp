// Raising a unit's grade with gold and materials, and finding the stages that drop them.

#include "app/VU5Global.h"
#include "app/ids/BattleIds.h"
#include "battle/unit/VU5UnitLayer.h"
#include "framework/GameNotificationManager.h"
#include "framework/GrayTool.h"
#include "framework/Labels.h"
#include "framework/ShowWindowNotificationData.h"
#include "model/item/VU5ItemInfo.h"
#include "model/player/VU5BagInfo.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "net/VU5TowerHeroNetwork.h"
#include "panels/chapter/VU5ChapterPanel.h"
#include "panels/hero/RaisingRules.h"
#include "panels/hero/UnitDisplay.h"
#include "panels/hero/VU5HeroPanel.h"
#include "util/GameDataUtils.h"
#include "util/VU5Sound.h"

namespace {

constexpr int StuffShortText = 542;
constexpr int NoSourceText = 533;
constexpr int HighestGradeText = 569;
constexpr int SourcesText = 570;
constexpr int StageText = 571;
constexpr int NormalText = 572;
constexpr int EliteText = 573;

// The panel gets its chapter and jump data before it is opened. It is set up with Normal, and the
// stage's real difficulty travels in the jump data.
void jump2ChapterEvent(const StuffSource& source) {
    auto* chapter = make<VU5ChapterPanel>();
    chapter->setData(source.chapter, difficulties::Normal);
    chapter->setJumpData(true, source.difficulty, source.stage);
    openPanel(chapter, currentPanelHost(), {.closeShowing = true});
}

} // namespace

// Redraws the small material icons on the card. An empty price is read as "no further grade", just
// as in showUpgradePanel: the tip appears and no icons are drawn.
void VU5HeroPanel::updateStuffsBar() {
    const auto price = GradePrice::of(currentRole);
    card.setVisible("upgrade/redPoint", hasStuffRedPoint(currentRole));
    card.setVisible("upgradeTip", !price);
    // The icons are copies added on each call, so the old ones must go first or they would pile
    // up.
    card.node("stuffIcons")->removeAllChildren();
    // Stays 0 without a price, which keeps the loop from reading an empty optional. The card has
    // room for three icons, so further materials are left out here.
    const int count = price ? std::min<int>(price->stuffs.size(), 3) : 0;
    for (int index = 0; index < count; ++index) {
        const auto [id, need] = price->stuffs[index];
        // One or two icons stand 60 apart; three move closer together, to 45.
        const Point place = placeInRow({259, 335}, count < 3 ? 60 : 45, index, count);
        const NodeIndex icon{copyOf(card.widget("stuffDemo"), card.node("stuffIcons"), place)};
        icon.setImage("img", VU5ItemInfo::getItemPicture(id));
        icon.setImage("tag", bagInfo().getGoodsItemNum(id) >= need ? "stuffGou.png" : "stuffCha.png");
    }
}

// Opens the page on which a grade is paid for, after turning away locked units and units with no
// further grade.
void VU5HeroPanel::showUpgradePanel() {
    if (towerInfo().getTowerLevel(currentRole) < 1)
        return warn(LockedUnitText);
    if (!GradePrice::of(currentRole))
        return warn(HighestGradeText);
    ui.setVisible("upgradePanel", true);
    ui.setVisible("sourcebg", false);
    // Undoes what updateStuffSourcePanel did on an earlier visit. The slide has to be stopped
    // before the position is set, or it would carry the page off again and its callback would
    // bring sourcebg back.
    ui.node("upgradePanel/bg")->stopAllActions();
    ui.node("upgradePanel/bg")->setPosition({568, 320});
    refreshStuffNumbers();
}

// Fills in the gold price and one cell for each material. It leaves the page's position and
// visibility alone, so onRefreshStuff can call it to bring the numbers up to date.
void VU5HeroPanel::refreshStuffNumbers() {
    const auto price = GradePrice::of(currentRole);
    if (!price)
        return;
    const NodeIndex page = ui.in("upgradePanel/bg");
    showGoldPrice(page.text("goldtxt"), price->gold);
    page.node("stuffs")->removeAllChildren();
    const int count = std::ssize(price->stuffs);
    for (int index = 0; index < count; ++index) {
        const ItemAmount need = price->stuffs[index];
        const int held = bagInfo().getGoodsItemNum(need.id);
        // Unlike the card, this page shows the whole list of materials; from three on, the cells
        // stand 110 apart instead of 140.
        const Point place = placeInRow({251, 270}, count < 3 ? 140 : 110, index, count);
        const NodeIndex cell{copyOf(page.widget("lay"), page.node("stuffs"), place)};
        cell.root()->setName(fmt::format("stuff{}", index));
        cell.setImage("normalStone", VU5ItemInfo::getItemPicture(need.id));
        setTextToFit(cell.text("normaltxt"), VU5ItemInfo::getItemName(need.id), 20, {106, 0});
        cell.setText("stoneNum", fmt::format("{}/{}", held, need.amount));
        // Holding exactly the needed amount counts as enough: 5/5 is outlined in black, 4/5 in
        // red.
        cell.text("stoneNum")->enableOutline(held < need.amount ? Color::Red : Color::Black);
        // The tap comes after this function has returned, so the handler keeps its own copy of
        // need.
        cell.onTap(
            "normalStone", [this, need] { updateStuffSourcePanel(need.id); }, sound::Silent);
    }
}

// Checks the price afresh, since the page may have been open for a while. Materials are checked
// before gold, so a player short of both sees the materials warning. Nothing is deducted here;
// that waits for the reply.
void VU5HeroPanel::sendTowerUpgrade() {
    const auto price = GradePrice::of(currentRole);
    if (!price)
        return;
    if (price->isStuffShort())
        return warn(StuffShortText);
    if (playerInfo().getGold() < price->gold)
        return warn(NotEnoughGoldText);
    // The grade asked for is one above the present one: unit 12 at grade 3 sends "12;4;0".
    const RequestPairs pairs = {
        {"herograde", fmt::format("{};{};0", currentRole, towerInfo().getTowerGrade(currentRole) + 1)},
        {"re_gold", price->gold},
        {"re_diamond", 0},
        {"re_ress", offeredStacks(price->stuffs)}};
    VU5TowerHeroNetwork::getInstance()->heroSetGrade(GameDataUtils::serverParameterList(api::y_batchsetgrade, pairs),
                                                     this, &VU5HeroPanel::HTTP_RECEIVE_towerUpgrade);
}

void VU5HeroPanel::HTTP_RECEIVE_towerUpgrade(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeededOrAlert())
        return;
    // The reply may name several units, so each entry is stored under its own hero_id and not
    // under currentRole.
    for (const ReplyValue hero : reply.data()["hero"])
        towerInfo().setTowerHeroGrade(hero["hero_id"].toInt(-1), hero["grade"].toInt(), hero["grade_exp"].toInt());
    // Grades and payment are both stored before updateHeroInfo, so that whatever it draws from
    // them is current.
    applyPayment(reply.data());
    ui.setVisible("upgradePanel", false);
    updateHeroInfo();
    playGrowthEffect(card.root(), heroUnit->getPosition() + Point{0, 40});
    showTipsWhenUpgrade();
    VU5Sound::playOtherEffect(sound::HeroUp);
    VU5Sound::playOtherEffect(sound::Hulei);
}

// Floats up the model's upgrade texts one after another, a quarter of a second apart: three texts
// start at 0, 0.25 and 0.5 seconds. The text is copied into the callback, while the unit's
// position is read when the tip starts.
void VU5HeroPanel::showTipsWhenUpgrade() {
    float delay = 0;
    for (const std::string& gain : global().getModel(currentRole)->upgradeDescribes) {
        after(delay, [this, gain] {
            upTips(heroUnit->getPosition(), CentreAnchor, card.root(), gain, 28, {65, 234, 20});
        });
        delay += 0.25f;
    }
}

// Slides the price page to the right and shows where an item drops. The list is filled at once,
// while sourcebg, if it was hidden, appears when the slide of 0.1 seconds ends.
void VU5HeroPanel::updateStuffSourcePanel(int itemId) {
    ui.node("upgradePanel/bg")->runAction(act::sequence(act::moveTo(0.1f, {788, 320}), act::call([this] {
                                                            ui.setVisible("sourcebg", true);
                                                        })));
    ui.node("sourceTitle")->removeAllChildren();
    GameDataUtils::setLabelRich(makeLabel({}, {.size = 26}, ui.node("sourceTitle")),
                                fmt::format("#2C{}#2C {}", VU5ItemInfo::getItemName(itemId), allText(SourcesText)),
                                {21, 217, 16}, Color::White);
    ui.get<ListView>("stuffList")->removeAllItems();
    const std::vector<StuffSource> sources = findStuffSources(itemId);
    for (const StuffSource& source : sources)
        addSourceRow(source);
    ui.setText("noSource", allText(NoSourceText));
    // The "no source" text takes the place of the rows when the search finds nothing.
    ui.setVisible("noSource", sources.empty());
}

// Adds one stage to the list. A stage that can be swept gets a touch handler that leads to it; the
// others are greyed and stay without one.
void VU5HeroPanel::addSourceRow(const StuffSource& source) {
    const NodeIndex row = addRow(ui.get<ListView>("stuffList"), ui.widget("sourcelay"));
    const bool boss = VU5ChapterInfo::isBossStage(source.chapter, source.stage);
    row.setImage("chapterPic", boss ? "chapterTab2.png" : "chapterTab1.png");
    // Chapters and stages count from 0 inside the game and from 1 on screen: chapter 0, stage 4 is
    // shown as chapter 1, stage 5.
    row.setText("chapterText", formatText(StageText, GameDataUtils::numbersChange2Chinese(source.chapter + 1),
                                          GameDataUtils::numbersChange2Chinese(source.stage + 1)));
    row.setText("difficultText", allText(source.difficulty == difficulties::Normal ? NormalText : EliteText));
    if (!source.sweepable) {
        for (const char* picture : {"chapterPic", "bg"})
            GrayTool::setGray(row.node(picture), true);
        for (const char* text : {"chapterText", "difficultText"})
            row.text(text)->setTextColor({190, 190, 190});
        // Leaving here is what keeps a greyed row from jumping, because the touch handler is set
        // below.
        return;
    }
    // The source is copied, since the list it comes from is gone once updateStuffSourcePanel
    // returns. The row shrinks to 0.95 on touch and returns to full size on release or cancel.
    // Moves are ignored, as they would otherwise start a new scaling action with each event, and
    // only a finished touch jumps.
    row.widget("bg")->setTouchHandler([source](Widget* sender, TouchType type) {
        if (type != TouchType::Moved)
            sender->runAction(act::scaleTo(0.1f, type == TouchType::Began ? 0.95f : 1));
        if (type == TouchType::Ended)
            jump2ChapterEvent(source);
    });
}

// Redraws both places that show held materials, the price page and the card. Units that cannot be
// graded are skipped.
void VU5HeroPanel::onRefreshStuff() {
    if (!VU5UnitModel::canUpGrade(currentRole))
        return;
    refreshStuffNumbers();
    updateStuffsBar();
}
