/*
 * Shows the player's towers and heroes as cards on tabs, one class tree per tab and the heroes in
 * pages on the last. `initPanel` builds a fixed set of cards once; changing tab or page only
 * refills them through `updateIdentitys`. `currentIdentity` and `identityPage` decide what is
 * shown, and a card, its red point and its unit share one index, the place. Red points come from
 * `canBeImproved`, and a refresh notification redraws both the cards and the tabs.
 */
#include "panels/hero/VU5HeroPanel.h"

#include "app/VU5Global.h"
#include "app/ids/Notifications.h"
#include "battle/unit/VU5UnitLayer.h"
#include "model/player/VU5BagInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "panels/common/VU5EquipGrid.h"
#include "panels/hero/RaisingRules.h"
#include "panels/hero/VU5IdentityGrid.h"

namespace {

constexpr int HeroesPerPage = 9;
constexpr int TierWidth = 5;
// One base, five middle and five advanced forms make 11, the length of a row in `classTrees`. It
// is also the number of cards, so `HeroesPerPage` must not exceed it.
constexpr int PlaceCount = 1 + 2 * TierWidth;
constexpr int RogueTab = 4;

using namespace unit;
/// The base tower, its middle forms, and above each of those its advanced form.
constexpr int classTrees[][PlaceCount] = {
    {Fighter, Swordman, Knight, Barbarian, Dwarf, ShieldMan, HeavySwordman, Cavalry, Berserker, Hammerman, Guard},
    {Archer, Longbow, MachineBow, Scout, Hunter, Rifleman, LoyalBow, GundamBow, Ranger, Trainer, Sniper},
    {Mage, Magician, Firecaster, Scholar, Caster, DeathEater, Wizard, Warlock, Arcanist, Conjurer, Necromancer},
    {Priest, Cleric, Preacher, Sage, Recluse, WitchDoctor, Minister, Bishop, Seer, Druid, Shaman},
    {Rogue, Killer, Thief, Ninja, -1, Singer, Assassin, Stalker, Shadower, Pirate, Bard},
};

Point getTowerLocationsPoint(int place) {
    constexpr float columns[TierWidth] = {256, 442, 630, 816, 1002};
    // The base stands alone at the bottom, and places 1 to 5 and 6 to 10 share the same columns.
    // Place 8 falls in column (8 - 1) % 5 = 2, right above place 3.
    return place == 0 ? Point{630, 105} : Point{columns[(place - 1) % TierWidth], place <= TierWidth ? 320 : 490};
}

Point getHeroTowerLocationPoint(int place) {
    // Five to a row from the top left: place 0 is at (250, 500) and place 8, the last of a page,
    // at (790, 300).
    return {250 + 180 * (place % TierWidth), 500 - 200 * (place / TierWidth)};
}

} // namespace

VU5HeroPanel::VU5HeroPanel() : BasePanel{PanelName::Hero}, VU5GuideComponent{"VU5HeroPanel"} {}

void VU5HeroPanel::initPanel() {
    useLayout("heroPanel.csb");
    ui.onTap(
        "panel/backBtn", [this] { beforeHide(); }, sound::CancelButton);
    for (int identity = 0; identity <= HeroTab; ++identity)
        ui.onTap(tabButton(identity)->getName(), [this, identity] { clickIdentity(identity); });
    ui.onTap("lastPage", [this] { turnPage(-1); });
    ui.onTap("nextPage", [this] { turnPage(1); });
    // The name is captured by value below, since the loop variable is gone by the time the button
    // is tapped.
    for (const std::string popup : {"complexPanel", "upgradePanel", "upLevelPanel"})
        ui.onTap(
            popup + "/noButton", [this, popup] { ui.setVisible(popup, false); }, sound::CancelButton);
    ui.onTap("complexPanel/yesBtn", this, &VU5HeroPanel::confirmComplex);
    ui.onTap("upgradePanel/yesBtn", this, &VU5HeroPanel::sendTowerUpgrade);

    initGrids();
    initTowerPanel();
    initResourceBar();
    // Needs the cards from `initGrids`, because it fills every one of them.
    clickIdentity(0);
    updateAllIdentitysPoint();
    notifications().addObserver(this, notification::RefreshHeroPanel, &VU5HeroPanel::onRefreshPanel);
    notifications().addObserver(this, notification::ExitChapterPanelAfterJump, &VU5HeroPanel::onRefreshStuff);
}

void VU5HeroPanel::initResourceBar() {
    resourceBar.load("uiLayer.csb", ui.node("topBar"));
    resourceBar.setImage("c2Bg", "TopUISkillBook.png");
    resourceBar.setImage("c3Bg", "soulStone.png");
    for (const char* button : {"plus1", "plus2", "plus3", "plus4"})
        resourceBar.setVisible(button, false);
    // Starts the calls of `update`, which reads the amounts anew each frame, so spending needs no
    // separate refresh of the bar.
    scheduleUpdate();
}

void VU5HeroPanel::update(float) {
    resourceBar.setText("cTxt1", playerInfo().getGold());
    resourceBar.setText("cTxt2", bagInfo().getGoodsItemNum(item::TrainingBook));
    resourceBar.setText("cTxt3", bagInfo().getGoodsItemNum(item::SoulDiamond));
    resourceBar.setText("cTxt4", playerInfo().getKey());
}

void VU5HeroPanel::initGrids() {
    for (int place = 0; place < PlaceCount; ++place) {
        auto* grid = make<VU5IdentityGrid>();
        // The tap below is registered by name, so each card needs its own name and has to be in
        // the panel first.
        grid->setName(fmt::format("unitCard{}", place));
        ui.node("panel")->addChild(grid, 20);
        ui.onTap(grid->getName(), [this, grid] { clickGrid(grid); });
        identityGrids.emplace_back(grid);
        canUpTags.emplace_back(make<Sprite>("redPoint.png"));
        // A child of the panel and not of the card, which is why `updateIdentitys` has to show,
        // hide and move it separately.
        ui.node("panel")->addChild(canUpTags.back(), 30);
    }
}

std::vector<int> VU5HeroPanel::getIdentityArray(int identity, int page) {
    if (identity != HeroTab)
        return {std::begin(classTrees[identity]), std::end(classTrees[identity])};
    const std::vector<int> heroes = VU5TowerInfo::canUseInThisVersionArray();
    const auto startOf = [&](int number) {
        // Cut off at the end of the list, so a page beyond it comes out empty instead of out of
        // range. With 20 heroes, page 2 holds the last two and page 3 none.
        return heroes.begin() + std::min<int>(number * HeroesPerPage, heroes.size());
    };
    return {startOf(page), startOf(page + 1)};
}

Widget* VU5HeroPanel::tabButton(int identity) const {
    // Tabs count from 0, the names in the layout from 1.
    return ui.widget(fmt::format("heroPanelBtn{}", identity + 1));
}

void VU5HeroPanel::clickIdentity(int identity) {
    currentIdentity = identity;
    for (int tab = 0; tab <= HeroTab; ++tab)
        tabButton(tab)->setHighlighted(tab == identity);
    for (VU5IdentityGrid* grid : identityGrids)
        grid->setLit(false);
    updateIdentitys();
}

void VU5HeroPanel::turnPage(int pages) {
    // The negative check has to come first, as `getIdentityArray` would otherwise step before the
    // start of the list. An empty page means the end has been passed, and the page stays as it is.
    if (identityPage + pages >= 0 && !getIdentityArray(HeroTab, identityPage + pages).empty()) {
        identityPage += pages;
        updateIdentitys();
    }
}

void VU5HeroPanel::updateIdentitys() {
    const bool heroes = currentIdentity == HeroTab;
    ui.setImage("bg2", fmt::format("bgpic{}.png", currentIdentity + 1));
    // `showLine` only turns lines on, so those of the tab shown before have to go first.
    for (Node* line : ui.node("lineLayout")->getChildren())
        line->setVisible(false);

    std::vector<int> units = getIdentityArray(currentIdentity, identityPage);
    // Fills a short page up with -1, the same mark as the gap in the rogue tree. Such places hide
    // both their card and their red point.
    units.resize(PlaceCount, -1);
    for (int place = 0; place < PlaceCount; ++place) {
        const int type = units[place];
        VU5IdentityGrid* grid = identityGrids[place];
        grid->setVisible(type >= 0 && VU5TowerInfo::canUseInThisVersion(type));
        canUpTags[place]->setVisible(canBeImproved(type));
        if (!grid->isVisible())
            continue;
        grid->update(type);
        grid->setPosition(heroes ? getHeroTowerLocationPoint(place) : getTowerLocationsPoint(place));
        // Measured from the card, so the card has to be placed first.
        canUpTags[place]->setPosition(grid->getPosition() + (heroes ? Point{54, 49} : Point{42, 42}));
        if (!heroes && place > 0)
            showLine(place, type);
    }
}

void VU5HeroPanel::showLine(int place, int unitType) {
    const bool owned = towerInfo().getTowerLevel(unitType) > 0;
    const auto show = [&](const std::string& name) {
        Node* line = ui.node(name);
        line->setVisible(true);
        line->setColor(owned ? Color{255, 255, 0} : Color{180, 70, 40});
        // Lines of owned units are drawn over the others where they meet.
        line->setLocalZOrder(owned ? 20 : 10);
    };
    // These get no line of their own: the singer at any time, the shield man once he is owned.
    if (unitType == unit::Singer || (unitType == unit::ShieldMan && owned))
        return;
    // Middle forms use their place as it is, and advanced forms count from 1 again: place 3 gives
    // "line3" and place 8 gives "sline3".
    show(place <= TierWidth ? fmt::format("line{}", place) : fmt::format("sline{}", place - TierWidth));
    if (currentIdentity == RogueTab && unitType == unit::Pirate) // it has no middle form
        show("pirateLine");
}

void VU5HeroPanel::updateAllIdentitysPoint() {
    for (int tab = 0; tab <= HeroTab; ++tab)
        NodeIndex{tabButton(tab)}.setVisible("redPoint",
                                             std::ranges::any_of(getIdentityArray(tab, identityPage), canBeImproved));
}

void VU5HeroPanel::onRefreshPanel() {
    // Redraws the cards of the open tab; the marks on the tab buttons are separate and follow
    // after.
    updateIdentitys();
    updateAllIdentitysPoint();
}
