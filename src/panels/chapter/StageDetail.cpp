// The page of one stage: title, rating, fights left, and the state of the fight and sweep buttons.

#include "app/VU5Global.h"
#include "app/ids/BattleIds.h"
#include "framework/GrayTool.h"
#include "panels/chapter/VU5ChapterPanel.h"
#include "panels/common/VU5ResBar.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"

namespace {

// A difficulty without a row gives an empty word, so the title simply ends after the stage number.
std::string difficultyWord(int difficulty) {
    constexpr std::pair<int, int> textRows[] = {{difficulties::Normal, 1498},
                                                {difficulties::Elite, 1499},
                                                {difficulties::Hell, 1500},
                                                {difficulties::Challenge, 1501}};
    const auto* found = std::ranges::find(textRows, difficulty, &std::pair<int, int>::first);
    return found == std::end(textRows) ? "" : allText(found->second);
}

} // namespace

// Ignores stages without a node and, in the challenge, those that are not bosses; stageIndex then
// keeps its former value. The challenge asks for the ranking instead of filling the page here.
void VU5ChapterPanel::showStagePanel(int stage) {
    const bool challenge = difficult == difficulties::Challenge;
    if (!getNodeButton(stage) || (challenge && !VU5ChapterInfo::isBossStage(chapterIndex, stage)))
        return;
    stageIndex = stage;
    // Clears the rank of the stage looked at before, so that it cannot show up on this one.
    chapterInfo().setChallengeRank(0);
    if (challenge)
        HTTP_SEND_ChapterRankInfo();
    else
        updateDetailPanel();
}

// Fills the whole page from chapterIndex, stageIndex and difficult, which must be set before. It
// can run again while the page is open, as it does after a purchase.
void VU5ChapterPanel::updateDetailPanel() {
    for (const char* cost : {"apNum", "apNum1"})
        ui.setText(cost, VU5ChapterInfo::getStageApCost(difficult));
    ui.setText("chapterNum",
               fmt::format("{}·{} {}", VU5ChapterInfo::getChapterName(chapterIndex),
                           GameDataUtils::numbersChange2Chinese(stageIndex + 1), difficultyWord(difficult)));
    ui.setVisible("detailLayer", true);
    // The page has its own way back: backEvent closes it and shows the bar's button again.
    resourceBar->getBackButton()->setVisible(false);
    updateDifficulty();
    updateDetailStars();
    updateRolesAndItems();
    updateDetailButtons();
}

void VU5ChapterPanel::updateDifficulty() {
    const bool challenge = difficult == difficulties::Challenge;
    ui.setVisible("scoreWidgets", challenge);
    ui.setVisible("sweepWidgets", !challenge);
    ui.setVisible("plotBtn", difficult == difficulties::Normal &&
                                 !VU5ChapterInfo::getChapterDialog(chapterIndex, stageIndex).empty());
    // A locked stage hides the counter, though updateFightCount still fills it in.
    ui.setVisible("buyTimeLayout", hasDailyLimit() && isStageOpen());
    if (hasDailyLimit())
        updateFightCount();
}

/// Only elite fights can be bought, and only once the day's own have run out.
void VU5ChapterPanel::updateFightCount() {
    // One purchase keeps the button on offer even when fights are left again; at the buying limit
    // it stays visible but dimmed. With a limit of 3, 3 used and 1 bought, the text reads "1 / 3".
    const DailyFights& fights = dailyFights();
    const bool offered =
        difficult == difficulties::Elite && (fights.used(stageIndex) >= dailyLimit() || fights.bought(stageIndex) != 0);
    ui.setText("fightTimes", fmt::format("{} / {}", fights.left(stageIndex, dailyLimit()), dailyLimit()));
    ui.setVisible("buyTimeBtn", offered);
    ui.button("buyTimeBtn")->setBright(fights.bought(stageIndex) < DailyFights::BuyLimit);
    // Without the button beside it, the counter moves 20 to the right.
    ui.node("buyTimeLayout")->setPositionX(offered ? 835 : 855);
}

void VU5ChapterPanel::updateDetailStars() {
    ui.setVisible("stars", difficult == difficulties::Normal);
    // The pictures are set on each difficulty, even while the stars are hidden: a star number of 2
    // lights star1 and star2.
    for (int star = 1; star <= 3; ++star)
        ui.setImage(fmt::format("star{}", star), star <= chapterInfo().getStarNumber(chapterIndex, stageIndex)
                                                     ? "detailStar1.png"
                                                     : "detailStarBg.png");
    ui.setVisible("crown", hasDailyLimit());
    ui.setImage("crown", chapterInfo().isPass(difficult, chapterIndex, stageIndex) ? "h_guan.png" : "h_guanGray.png");
}

/// A dimmed button still takes touches, and says what is missing.
void VU5ChapterPanel::updateDetailButtons() {
    const bool open = isStageOpen();
    ui.button("btn1")->setBright(open);
    // Sweeping needs an open stage, a fight left today and the consent of canQuick; the fight
    // button looks at the first alone, and battleEvent checks the rest.
    ui.button("btn6")->setBright(open && hasFightLeft(stageIndex) &&
                                 chapterInfo().canQuick(chapterIndex, stageIndex, difficult));
    for (const char* foodIcon : {"apBg", "apBg1"})
        GrayTool::setGrayForImageView(ui.image(foodIcon), !open);
}

// Beyond normal, a stage opens with a perfect pass of the same stage on normal. On normal, passed
// stages and the next one are open: with three passed, indices 0 to 3. The Spiders chapter follows
// its own rule instead.
bool VU5ChapterPanel::isStageOpen() const {
    const VU5ChapterInfo& progress = chapterInfo();
    if (difficult != difficulties::Normal)
        return progress.isPerfectPass(difficulties::Normal, chapterIndex, stageIndex);
    if (chapterIndex == chapters::Spiders)
        return progress.isChapter8StageCanFight(stageIndex);
    return stageIndex <= progress.getEachChapterPassNumber(difficulties::Normal, chapterIndex);
}

void VU5ChapterPanel::backEvent() {
    ui.setVisible("detailLayer", false);
    resourceBar->getBackButton()->setVisible(true);
}

void VU5ChapterPanel::showChapterDialogEvent() {
    chapterInfo().showChapterDialog(chapterIndex, stageIndex, this, false, false);
}
