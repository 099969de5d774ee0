// The road of a chapter: its stage nodes with their marks and badges, and the difficulty tabs.

#include "app/VU5Global.h"
#include "app/ids/BattleIds.h"
#include "framework/VU5Animate.h"
#include "model/item/VU5ItemInfo.h"
#include "model/loot/VU5LootData.h"
#include "panels/chapter/VU5ChapterPanel.h"
#include "panels/common/ForeverRankListItemRender.h"
#include "util/GameDataUtils.h"
#include "util/VU5Sound.h"

namespace {

// clang-format off
constexpr Point roads[VU5ChapterInfo::ChapterCount][VU5ChapterInfo::StageCount] = {
    {{116, 489}, {144, 340}, {246, 225}, {390, 305}, {543, 340}, {445, 446}, {618, 462}, {769, 457}, {921, 425}, {1014, 313}, {902, 225}, {1039, 162}},
    {{69, 204}, {150, 314}, {253, 224}, {337, 336}, {442, 250}, {590, 230}, {652, 350}, {746, 463}, {923, 462}, {869, 346}, {922, 220}, {1066, 188}},
    {{164, 440}, {92, 320}, {200, 220}, {340, 173}, {422, 286}, {384, 436}, {532, 464}, {664, 400}, {735, 280}, {856, 187}, {993, 254}, {1039, 411}},
    {{78, 199}, {201, 299}, {286, 437}, {436, 459}, {519, 366}, {589, 230}, {692, 338}, {783, 449}, {842, 329}, {876, 186}, {1014, 220}, {1046, 388}},
    {{81, 465}, {135, 320}, {270, 407}, {427, 422}, {526, 333}, {436, 210}, {571, 151}, {635, 279}, {761, 349}, {855, 227}, {1008, 240}, {972, 432}},
    {{120, 483}, {180, 344}, {245, 200}, {352, 307}, {452, 426}, {597, 462}, {709, 365}, {618, 235}, {695, 108}, {835, 173}, {911, 293}, {1019, 400}},
    {{295, 503}, {288, 348}, {97, 270}, {275, 145}, {525, 137}, {758, 112}, {925, 223}, {770, 260}, {588, 243}, {545, 374}, {682, 458}, {857, 460}},
    {{214, 212}, {372, 188}, {642, 188}, {840, 188}, {372, 292}, {642, 292}, {840, 292}, {372, 413}, {642, 413}, {840, 413}, {1017, 545}, {762, 65}},
    {{85, 160}, {64, 328}, {200, 432}, {379, 432}, {514, 348}, {408, 253}, {294, 147}, {448, 87}, {631, 107}, {761, 204}, {858, 309}, {950, 430}},
    {{136, 164}, {267, 171}, {350, 270}, {353, 385}, {456, 462}, {557, 439}, {598, 308}, {653, 208}, {760, 114}, {893, 184}, {809, 324}, {912, 390}},
    {{95, 472}, {150, 322}, {250, 182}, {420, 188}, {476, 334}, {525, 462}, {666, 468}, {776, 434}, {800, 274}, {910, 190}, {1020, 300}, {1040, 470}},
};
// clang-format on

constexpr std::pair<const char*, int> tabs[] = {{"normalBtn", difficulties::Normal},
                                                {"eliteBtn", difficulties::Elite},
                                                {"hellBtn", difficulties::Hell},
                                                {"foreverBtn", difficulties::Challenge}};

/// The star numbers from which a stage is cleared on elite and on hell.
constexpr int EliteRating = 4;
constexpr int HellRating = 5;

// The selected picture is found by its suffix: "chapterStageBoss" loads chapterStageBoss.png and
// chapterStageBossSelect.png, so a new face needs both files.
void setFace(Button& node, std::string_view picture, Size size) {
    node.loadTextures(fmt::format("{}.png", picture), fmt::format("{}Select.png", picture));
    node.setContentSize(size);
}

// Swings forever between two absolute scales, 1.1 and 0.9 for an amplitude of 0.1, so a scale the
// node had before is lost. A full beat takes twice the given seconds.
void pulse(Node& node, float amplitude, float seconds) {
    node.runAction(
        act::repeatForever(act::sequence(act::scaleTo(seconds, 1 + amplitude), act::scaleTo(seconds, 1 - amplitude))));
}

void raise(Node& node, float by) {
    node.setPositionY(node.getPositionY() + by);
}

/// The last prize of the stage's first clear.
void showFirstPrize(const NodeIndex& mark, const ItemAmounts& prizes) {
    // Without prizes the mark stays as it was cloned from its prototype.
    if (prizes.empty())
        return;
    const auto [id, count] = prizes.back();
    // A stone entry with count 0 stands for the whole unit: it shows the item's picture without
    // the stone badge.
    const bool wholeUnit = VU5ItemInfo::isStone(id) && count == 0;
    const bool badged = VU5ItemInfo::isStoneIconVisible(id) && !wholeUnit;
    mark.root()->setVisible(true);
    mark.setImage("pic", VU5ItemInfo::getItemPicture(id));
    mark.setVisible("stone", badged);
    if (badged)
        mark.setImage("stone", VU5ItemInfo::getStonePicture(id));
    // Counts of 0 and 1 leave the number blank; 2 gives "x2".
    mark.setText("num", count < 2 ? "" : fmt::format("x{}", count));
}

/// The soul stone that an elite stage drops.
void showSpecialDrop(const NodeIndex& mark, const ItemAmounts& drops) {
    if (drops.empty())
        return;
    mark.root()->setVisible(true);
    mark.setImage("pic", fmt::format("itemPic{}.png", drops.back().id));
    pulse(*mark.root(), 0.05f, 0.5f);
}

// The three slots stand 21 apart, at x 3, 24 and 45. A rating of 2 lights the first two; ratings
// of 4 and 5, which tell of elite and hell, still light just three. A boss's larger button shifts
// the row by 6 and 12.
void addStars(Button& node, int rating, bool boss) {
    for (int i = 0; i < 3; ++i) {
        auto* star = make<Sprite>(i < rating ? "s_star.png" : "starBg.png");
        star->setPosition(Point{3 + 21 * i, 60} + (boss ? Point{6, 12} : Point{}));
        node.addChild(star);
    }
}

// Stands where the middle star would be, with the same shift for a boss, and rests two seconds
// between runs of the animation.
void addCrown(Button& node, bool boss) {
    auto* crown = make<Sprite>("h_guanEffect1.png");
    crown->setPosition(boss ? Point{30, 72} : Point{24, 60});
    crown->runAction(act::repeatForever(
        act::sequence(VU5Animate::animateWithSprite("h_guanEffect", 1, 9, 0.45f, false), act::delay(2))));
    node.addChild(crown);
}

void showLeader(const NodeIndex& badge, ReplyValue leader) {
    constexpr int LongestName = 6;
    const std::string nickname = leader["nickname"].text();
    // Pictures are numbered from one above the avatar. The sum is made in long long, so that the
    // largest int cannot overflow.
    badge.setImage("pic", fmt::format("chapterIcon_Head{}.png", leader["avatar"].toInt() + 1LL));
    const int length = GameDataUtils::getStringLength(nickname);
    // Names up to six characters are shown whole; one of seven is cut to its first three and dots.
    badge.setText("name", length > LongestName ? fmt::format("{}...", GameDataUtils::firstCharacters(nickname, 3))
                                               : shownNickname(nickname));
    // Names of up to three characters get a narrower plate. The head moves right by half the width
    // the plate loses: 10 for a plate 100 wide.
    if (length > 3)
        return;
    constexpr float NarrowPlate = 0.8f;
    Node* plate = badge.node("nameBg");
    plate->setScaleX(NarrowPlate);
    Node* head = badge.node("head");
    head->setPositionX(head->getPositionX() + plate->getContentSize().width * (1 - NarrowPlate) / 2);
}

} // namespace

// Reads chapterIndex and difficult, so both must be set before. The taps are silent here because
// chapterModelEvent plays the button sound itself.
void VU5ChapterPanel::initDifficultyTabs() {
    for (const auto& [name, difficulty] : tabs)
        ui.onTap(
            name, [this, difficulty] { chapterModelEvent(difficulty); }, sound::Silent);
    highlightTab();
    const bool hellOpen = chapterInfo().isDifficultHellCanFight(chapterIndex);
    ui.setVisible("hellBtn", hellOpen);
    // With the hell tab hidden, the challenge tab moves left to close the gap.
    ui.node("foreverBtn")->setPositionX(hellOpen ? 470 : 350);
}

// Sets the state of each tab, not just the chosen one, so that the former choice goes out.
void VU5ChapterPanel::highlightTab() {
    for (const auto& [name, difficulty] : tabs)
        ui.button(name)->setHighlighted(difficulty == difficult);
}

void VU5ChapterPanel::chapterModelEvent(int difficulty) {
    VU5Sound::playOtherEffect(sound::Button);
    // Must come before the two calls below, since both read the difficulty from this field.
    difficult = difficulty;
    highlightTab();
    updateRoad();
}

void VU5ChapterPanel::initChapterRoad() {
    // For a chapter without a road, nodeButtons is not resized. While it is empty, updateRoad
    // draws no nodes and getNodeButton returns null, which keeps the unchecked roads[chapterIndex]
    // in addStageNode within the table.
    if (chapterIndex < 0 || chapterIndex >= std::ssize(roads))
        return;
    ui.setImage("bg", fmt::format("chapterMap{}.png", chapterIndex + 1));
    nodeButtons.resize(VU5ChapterInfo::StageCount);
    updateRoad();
}

// Builds all nodes and marks anew, so pointers to earlier stage buttons must not be kept across a
// call; getNodeButton gives the current ones. The badges hang on a node of their own and outlast
// the rebuild.
void VU5ChapterPanel::updateRoad() {
    ui.node("road")->removeAllChildren();
    for (int stage = 0; stage < std::ssize(nodeButtons); ++stage)
        addStageNode(stage);
    ui.setVisible("badges", difficult == difficulties::Challenge);
}

// Clones the button and the prize mark for one stage, then sets their state. Passing on normal
// decides whether a stage can be tapped, even while another difficulty is chosen.
void VU5ChapterPanel::addStageNode(int stage) {
    const VU5ChapterInfo& progress = chapterInfo();
    const bool boss = VU5ChapterInfo::isBossStage(chapterIndex, stage);
    const Point place = roads[chapterIndex][stage];

    Button* node = nodeButtons[stage] = cloneOf(ui.button("nodeIcon1"));
    node->setName(fmt::format("stage{}", stage));
    node->setPosition(place);
    node->setVisible(true);
    node->onClick([this, stage] { nodeEvent(stage); });
    dressNode(*node, stage);
    ui.node("road")->addChild(node);

    Widget* mark = cloneOf(ui.widget("showBox"));
    mark->setPosition(place + Point{0, boss ? 29 : 24});
    // The order of 1 keeps the marks above the buttons of later stages, which are added at the
    // default order.
    ui.node("road")->addChild(mark, 1);
    // Elite shows its drop whether or not the stage is passed. Normal and hell show the first
    // prize until the stage is passed on that difficulty; the challenge shows neither.
    if (difficult == difficulties::Elite)
        showSpecialDrop(NodeIndex{mark}, VU5LootData::getSpecialLootList(difficult, chapterIndex, stage));
    else if (difficult != difficulties::Challenge && !progress.isPass(difficult, chapterIndex, stage))
        showFirstPrize(NodeIndex{mark}, VU5LootData::getFirstShowBox(chapterIndex, stage, difficult));

    const bool passed = progress.isPass(difficulties::Normal, chapterIndex, stage);
    // Stages count from 0, so with three passed the next one is stage 3. The Spiders chapter
    // doesn't go by this count and asks its own rule, which may be true for a stage out of line.
    const bool next =
        !passed && difficult == difficulties::Normal &&
        (chapterIndex == chapters::Spiders ? progress.isChapter8StageCanFight(stage)
                                           : stage == progress.getEachChapterPassNumber(difficult, chapterIndex));
    const bool ready =
        !hasDailyLimit() || (progress.isPerfectPass(difficulties::Normal, chapterIndex, stage) && hasFightLeft(stage));
    // Enabled and bright differ on purpose: an elite stage with no fights left is dim, yet its tap
    // still opens the page where more can be bought. In the challenge only bosses are bright, and
    // showStagePanel ignores taps on the others.
    node->setEnabled(passed || next);
    node->setBright((passed || next) && ready && (boss || difficult != difficulties::Challenge));
    // Equal amplitude and time keep button and mark beating together. This happens on normal only,
    // so it never meets the pulse that showSpecialDrop starts on elite.
    if (next) {
        pulse(*node, 0.1f, 0.32f);
        pulse(*mark, 0.1f, 0.32f);
    }
    if (passed)
        showRating(*node, *mark, stage);
}

// The second picture means passed on the chosen difficulty, but in the challenge each boss wears
// it. An unpassed stage is slightly larger on normal and hell: 50 by 48 instead of 48 by 48.
void VU5ChapterPanel::dressNode(Button& node, int stage) const {
    const bool passed = chapterInfo().isPass(difficulties::Normal, chapterIndex, stage);
    const bool challenge = difficult == difficulties::Challenge;
    const bool cleared = passed && !challenge && chapterInfo().isPass(difficult, chapterIndex, stage);
    const bool large = !passed && (difficult == difficulties::Normal || difficult == difficulties::Hell);
    if (VU5ChapterInfo::isBossStage(chapterIndex, stage))
        setFace(node, cleared || challenge ? "chapterStageBoss2" : "chapterStageBoss",
                large || (passed && challenge) ? Size{63, 62} : Size{60, 60});
    else
        setFace(node, cleared ? "chapterStageNormal2" : "chapterStageNormal", large ? Size{50, 48} : Size{48, 48});
}

// One star number serves several difficulties: normal draws it as stars, while a 4 earns the crown
// on elite but not yet on hell, which needs 5. The mark is raised to make room for the crown.
void VU5ChapterPanel::showRating(Button& node, Node& mark, int stage) const {
    const int rating = chapterInfo().getStarNumber(chapterIndex, stage);
    const bool boss = VU5ChapterInfo::isBossStage(chapterIndex, stage);
    if (difficult == difficulties::Normal) {
        addStars(node, rating, boss);
    } else if (hasDailyLimit() && rating >= (difficult == difficulties::Elite ? EliteRating : HellRating)) {
        addCrown(node, boss);
        raise(mark, 25);
    }
}

// Returns null for a stage outside the road and for any stage before the road is built; callers
// use this as their range check.
Button* VU5ChapterPanel::getNodeButton(int stage) const {
    return stage >= 0 && stage < std::ssize(nodeButtons) ? nodeButtons[stage].get() : nullptr;
}

void VU5ChapterPanel::nodeEvent(int stage) {
    VU5Sound::playOtherEffect(sound::Button);
    showStagePanel(stage);
}

/// The challenge shows each boss stage's best player below its node, and the player's own rank above.
void VU5ChapterPanel::readBadges(ReplyValue leaders, ReplyValue ownRanks) {
    // The road must be built first, as the badges take their places from its buttons. Both objects
    // are keyed by the stage number as text, from "0"; a missing id or rank reads as -1 and gives
    // no badge. Clearing first keeps a second reply from doubling them.
    constexpr int LowestShownRank = 100;
    ui.node("badges")->removeAllChildren();
    for (int stage = 0; stage < std::ssize(nodeButtons); ++stage) {
        const std::string key = std::to_string(stage);
        if (leaders[key]["c_id"].toInt(-1) >= 0)
            showLeader(NodeIndex{addBadge("p", stage, -1)}, leaders[key]);
        if (const int rank = ownRanks[key]["sort"].toInt(-1); rank >= 0 && rank <= LowestShownRank)
            NodeIndex{addBadge("rankBox", stage, +1)}.setText("num", rank);
    }
}

// A side of -1 puts the badge half the button's height below its position and +1 the same above:
// 31 either way for a button 62 high. The returned badge already belongs to the "badges" node.
Widget* VU5ChapterPanel::addBadge(std::string_view prototype, int stage, float side) {
    const Button* node = nodeButtons[stage];
    Widget* badge = cloneOf(ui.widget(prototype));
    badge->setPosition(node->getPosition() + Point{0, side * node->getContentSize().height / 2});
    badge->setVisible(true);
    ui.node("badges")->addChild(badge);
    return badge;
}
