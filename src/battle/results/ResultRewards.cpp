// The lower half of the result screen: what was won, and what the win has opened.

#include "app/VU5Global.h"
#include "battle/VU5BattleLayer.h"
#include "battle/results/ResultHeroFrame.h"
#include "battle/results/VU5ResultPanel.h"
#include "framework/Labels.h"
#include "model/item/VU5ItemInfo.h"
#include "model/loot/VU5LootData.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "panels/common/PanelSteps.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"

namespace {

constexpr int ChallengeRankText = 773;
constexpr int TilesPerPage = 8;

// One row for each currency that can get a tile, in the order in which the tiles appear. The
// member pointer reads the amount from the result, and the function tells what a first clear pays.
// It is null for a currency without such pay, so it must be checked before a call.
constexpr struct {
    int BattleResult::*amount;
    const char* picture;
    int id;
    int (*firstClearPay)(int chapter, int stage, int difficulty);
} currencies[] = {
    {&BattleResult::techPoint, "resultpAchieveTechPoint.png", item::TechPoint, VU5LootData::getFirstTechPoint},
    {&BattleResult::pvpCoin, "new_res_icon5.png", item::PvpCoin, VU5LootData::getFirstPvpCoin},
    {&BattleResult::gold, "new_res_icon1.png", item::Gold, VU5LootData::getFirstGold},
    {&BattleResult::diamond, "new_res_icon2.png", item::Diamond, VU5LootData::getFirstDiamond},
    {&BattleResult::lostPage, "new_res_icon7.png", item::LostPage, nullptr},
    {&BattleResult::worldCoin, "new_res_icon12.png", item::WorldCoin, VU5LootData::getFirstWorldCoin},
    {&BattleResult::keyCount, "key_Icon1.png", item::Key, VU5LootData::getFirstKey},
};

Point tilePlace(int index) {
    // Two rows of four make a page, and every page uses the same places. Index 5 is the second
    // tile of the lower row, at (233, -70), and index 8 falls on the place of index 0.
    const int place = index % TilesPerPage;
    return {101 + 132 * static_cast<float>(place % 4), place < 4 ? 64.f : -70.f};
}

void showPicture(const NodeIndex& tile, const char* part, const std::string& picture) {
    tile.setImage(part, picture);
    tile.setVisible(part, true);
}

void lightUp(const NodeIndex& tile) {
    tile.setVisible("light", true);
    keepTurning(tile.node("light"));
}

struct Notice {
    const char* picture;
    std::string text;
};

/// The features that the first clear just made has opened.
std::vector<Notice> openedFeatures() {
    const auto normal = [](int chapter) {
        return chapterInfo().getEachChapterPassNumber(difficulties::Normal, chapter);
    };
    const auto hell = [](int chapter) { return chapterInfo().getEachChapterPassNumber(difficulties::Hell, chapter); };
    constexpr int All = chapters::StagesEach;
    static constexpr char HellIcon[] = "resultHellIcon.png"; // outlives the call: the notices run later
    // The counts are compared exactly, and most rows also ask that the next chapter is still
    // untouched, so a notice comes up at the clear that reaches the number and not at later ones.
    // chapterInfo() must already include the new clear, which is why the reply's score is applied
    // before the screen opens.
    const struct {
        bool opened;
        const char* picture;
        int textRow;
    } features[] = {
        {normal(0) == All && normal(1) == 0, "resultpAchievePVP.png", 774},
        {normal(1) == 3, "resultpAchievePub.png", 775},
        {normal(0) == 6, "resultpAchieveEndless.png", 776},
        {normal(6) == All && hell(0) == 0, HellIcon, 1446},
        {normal(7) == All && hell(1) == 0, HellIcon, 1447},
        {normal(8) == All && hell(2) == 0, HellIcon, 1497},
        {normal(9) == All && hell(3) == 0, HellIcon, 1699},
        {normal(9) == All && hell(3) == 0, HellIcon, 1700}, // the fifth hell chapter is told with the fourth
        {normal(9) == All && hell(4) == 0, HellIcon, 1700},
        {hell(4) == All && hell(5) == 0, HellIcon, 1719},
        {hell(5) == All && hell(6) == 0, HellIcon, 1727},
    };
    std::vector<Notice> notices;
    for (const auto& [opened, picture, textRow] : features)
        if (opened)
            notices.push_back({picture, allText(textRow)});
    return notices;
}

Label* addNoticeLabel(Node* notice) {
    return makeLabel("", {.size = 42, .outline = {10, 30, 2}, .position = {325.5f, 120}}, notice);
}

// Takes about four seconds: one to fade in, two to stay and one to fade out. It starts with a show
// because the node is hidden again at the end.
Action* noticeComesAndGoes() {
    return act::sequence(act::show(), act::fadeIn(1), act::delay(2), act::fadeOut(1), act::hide());
}

} // namespace

NodeIndex VU5ResultPanel::addRewardTile(int itemId, const std::string& picture) {
    // Taken before the tile is added, so the first one gets index 0.
    const int index = static_cast<int>(rewardTiles.size());
    Widget* frame = rewardTiles.emplace_back(cloneOf(ui.widget("frame")));
    // The tag carries the item id to itemTouchEvent(), which has nothing but the touched icon to
    // go by.
    frame->setTag(itemId);
    // Starts at no size, so that revealRewardTiles() can make it pop up. Tiles beyond the first
    // page are hidden as well until their turn.
    frame->setScale(0);
    frame->setPosition(tilePlace(index));
    frame->setVisible(index < TilesPerPage);
    ui.node("res1Layout")->addChild(frame);

    const NodeIndex tile{frame};
    tile.setImage("item", picture);
    tile.widget("item")->setTouchHandler(this, &VU5ResultPanel::itemTouchEvent);
    setTextToFit(tile.text("name"), VU5ItemInfo::getItemName(itemId), 18, {126, 0});
    return tile;
}

void VU5ResultPanel::initRewardTiles(const VU5BattleLayer& battle) {
    constexpr char FirstPassTag[] = "resultFirstPassTag.png";
    const auto ofStage = [&](auto table) { return table(battle.chapter, battle.stage, battle.difficulty); };
    // The box is looked up once and kept inside the lambda, since it is asked for nearly every
    // tile.
    const auto isBoxed = [box = ofStage(VU5LootData::getFirstShowBox)](int id) {
        return VU5LootData::getItemNumber(box, id) > 0;
    };

    for (const auto& [amount, picture, id, firstClearPay] : currencies) {
        if (result.*amount <= 0)
            continue;
        const NodeIndex tile = addRewardTile(id, picture);
        tile.setText("num", fmt::format("x{}", result.*amount));
        // The first-clear tag below uses the same part of the tile, so it replaces this one when
        // both apply.
        if (id == item::TechPoint && isPerfectPass)
            showPicture(tile, "tag", "resultPerfectPassTag.png");
        if (result.isFirstPass && firstClearPay && ofStage(firstClearPay) > 0) {
            showPicture(tile, "tag", FirstPassTag);
            if (isBoxed(id))
                lightUp(tile);
        }
    }

    enum RecordPart { Id, Mold, Count, Multi, Addition, Quality };
    for (const std::string& record : result.lootList) {
        const std::vector<std::string> parts = GameDataUtils::split(record, ";");
        // A record needs at least its id, mold and count. Shorter ones, such as an empty entry,
        // get no tile.
        if (parts.size() <= Count)
            continue;
        const int id = GameDataUtils::string2Int(parts[Id]), count = GameDataUtils::string2Int(parts[Count]);
        const NodeIndex tile = addRewardTile(id, VU5ItemInfo::getItemPicture(id));
        if (VU5ItemInfo::isStoneIconVisible(id) && !VU5ItemInfo::isStuffs(id)) // soul stones and pieces only
            showPicture(tile, "piece", VU5ItemInfo::getStonePicture(id));
        // Only a record with all six parts states a quality; with fewer, -1 is passed instead.
        if (VU5ItemInfo::isEquip(id))
            GameDataUtils::setTextColorByQuality(tile.text("name"),
                                                 parts.size() > Quality ? GameDataUtils::string2Int(parts.back()) : -1);
        // A single piece is shown without a number.
        tile.setText("num", count > 1 ? fmt::format("x{}", count) : "");
        if (result.isFirstPass && VU5LootData::getItemNumber(ofStage(VU5LootData::getFirstGoods), id) > 0)
            showPicture(tile, "tag", FirstPassTag);
        if (isBoxed(id))
            lightUp(tile);
    }
}

void VU5ResultPanel::initHeroFrames() {
    constexpr int FrameOrder = 1000;
    if (result.heroExpText.empty())
        return;
    // Serves only as a hidden pattern to clone from and never gets a hero itself.
    auto* model = make<ResultHeroFrame>();
    model->setVisible(false);
    for (const std::string& entry : GameDataUtils::split(result.heroExpText, ",")) {
        std::vector<int> values;
        for (const std::string& part : GameDataUtils::split(entry, ";"))
            values.push_back(GameDataUtils::string2Int(part));
        // Brings an entry to exactly four values, so "12;3" is read as hero 12 at grade 3 with no
        // experience and no gain.
        values.resize(4, 0);
        auto* frame = cloneOf(model);
        frame->setPosition(tilePlace(static_cast<int>(heroFrames.size())));
        frame->setVisible(false);
        frame->setHero(values[0], values[1], values[2], values[3]);
        ui.node("res1Layout")->addChild(frame, FrameOrder);
        heroFrames.emplace_back(frame);
    }
}

/// Page after page; the last one stays.
void VU5ResultPanel::revealRewardTiles() {
    // Seventeen tiles give (17 - 1) / 8 = 2, the third page. Sixteen still end on page 1, which an
    // undiminished count would miss.
    const int lastPage = (static_cast<int>(rewardTiles.size()) - 1) / TilesPerPage;
    for (int index = 0; Widget * tile : rewardTiles) {
        const bool stays = index / TilesPerPage == lastPage;
        const auto page = static_cast<float>(index / TilesPerPage);
        // The index moves on here, so the two lines above must read it first.
        const float turn = 0.1f + 0.02f * static_cast<float>(index++);
        // Tiles follow each other by 0.02 seconds, and later pages wait about a second more each.
        // Tile 0 pops up after 0.1 seconds and, if another page follows, starts to shrink at 1.46.
        // Tile 8, when on the last page, appears at 1.36 and stays, as null takes the place of the
        // shrinking.
        tile->runAction(act::sequence(
            act::delay(turn + (stays ? 1.1f : 1.2f) * page), act::show(), act::scaleTo(0.08f, 1.2f),
            act::scaleTo(0.08f, 1),
            stays ? nullptr : act::sequence(act::delay(turn + 1.1f * (page + 1)), act::scaleTo(0.1f, 0))));
    }
}

void VU5ResultPanel::itemTouchEvent(Widget* icon, TouchType type) {
    const Node* tile = icon->getParent();
    const std::string description = VU5ItemInfo::getItemDescribe(tile->getTag());
    // An item without a description shows its name, so the popup is never blank for lack of one.
    setDetailTxt(description.empty() ? VU5ItemInfo::getItemName(tile->getTag()) : description);
    Node* popup = ui.node("itemIntroduceLayout");
    // The icon, its tile and the layout each have a position relative to their parent, so the
    // three are added up to place the popup, a little below the icon.
    popup->setPosition(icon->getPosition() + tile->getPosition() + tile->getParent()->getPosition() + Point{0, -30});
    // Shown while the finger is down, and hidden by any other touch event.
    popup->setVisible(type == TouchType::Began || type == TouchType::Moved);
}

void VU5ResultPanel::setDetailTxt(const std::string& description) {
    Text* text = ui.text("itemIntroduceLayout/description");
    text->setString(description);
    // Measured after the text is set, because the box is fitted to it with 20 on every side. A
    // text of 200 by 50 gives a box of 240 by 90, with the text at (20, 45).
    const Size size = text->getContentSize();
    ui.node("itemIntroduceLayout")->setContentSize({size.width + 40, size.height + 40});
    text->setPosition({20, size.height / 2 + 20});
}

void VU5ResultPanel::updateAchievePanel() {
    const VU5BattleLayer* battle = currentBattle();
    if (!battle)
        return;
    std::vector<Notice> notices;
    // An endless stage announces only a rank, and only one that setRankInfo() was given above 0. A
    // story stage announces what its first clear opened. Anything else ends with no notices and a
    // closed panel.
    if (battle->stageEndless && rankInfo > 0) {
        ui.setText("achievePanel/text", rankInfo);
        // Chapter and stage count from 0 in the code and from 1 for the player, so chapter 0,
        // stage 4 reads as 1 and 5.
        notices.push_back(
            {"resultpAchievebg.png", formatText(ChallengeRankText, battle->chapter + 1, battle->stage + 1)});
    } else if (result.battleType == battleMode::Story && result.isFirstPass) {
        notices = openedFeatures();
    }
    if (notices.empty())
        return;
    Label* label = addNoticeLabel(ui.node("achievePanel"));
    std::vector<Action*> steps;
    for (const Notice& notice : notices) {
        // The notices share one label and picture, which are changed just before each fades in.
        // The notice is captured by value because the list is gone by the time the action runs.
        steps.push_back(act::call([this, label, notice] {
            ui.setImage("achievePanel/bg2", notice.picture);
            label->setString(notice.text);
        }));
        steps.push_back(noticeComesAndGoes());
    }
    ui.node("achievePanel")->runAction(act::sequenceOf(steps));
}

void VU5ResultPanel::updateActivityCoinPanel() {
    // The amount is set only by a reply with "ecoin_add", so a battle that won no festival coins
    // shows no notice.
    if (activityCoin <= 0)
        return;
    Node* notice = ui.node("activityCoinPanel");
    ui.setImage("activityCoinPanel/bg2", fmt::format("shopIcon{}.png", playerInfo().getEcoinIcon()));
    GameDataUtils::setLabelRich(addNoticeLabel(notice),
                                formatText("获得 #2C%s#2C X%d", playerInfo().coinName, activityCoin), {175, 253, 163},
                                Color::White);
    notice->runAction(noticeComesAndGoes());
}
