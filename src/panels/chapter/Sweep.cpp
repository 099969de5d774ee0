// Sweeping: finishing a cleared stage at once. The device rolls the gold and the loot, and the server books them.

#include "app/VU5Global.h"
#include "app/ids/BattleIds.h"
#include "app/ids/TechIds.h"
#include "framework/GameNotificationManager.h"
#include "framework/Labels.h"
#include "model/item/VU5ItemInfo.h"
#include "model/loot/VU5LootData.h"
#include "model/player/Grants.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/tech/VU5TechInfo.h"
#include "net/VU5ResultNetwork.h"
#include "panels/chapter/VU5ChapterPanel.h"
#include "panels/common/PanelSteps.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"
#include "util/VU5Dice.h"
#include "util/VU5Sound.h"

namespace {

constexpr int CannotSweepText = 413;
constexpr int GoldText = 422;

/// The tavern's drinks that improve a sweep.
constexpr int GoldBuff = 4;
constexpr int EquipmentBuff = 5;

// The buff is a percentage on top of the amount, and fractions are cut off: 80 with a buff of 25
// gives 100. It serves both for gold and for the chances in rollHaul.
int withBuff(int amount, int buff) {
    return static_cast<int>(amount * (1 + playerInfo().getBuff(buff) * 0.01));
}

int processQuickBattleGold(int difficulty) {
    // The lower bound depends on the difficulty, and the upper bound is twice that. Without
    // bonuses a normal sweep rolls between 300 and 600 gold; difficulties other than normal and
    // elite start at 800.
    const int least = difficulty == difficulties::Normal ? 300 : difficulty == difficulties::Elite ? 500 : 800;
    const int gold = withBuff(randomSource().between(least, 2 * least), GoldBuff);
    // The technology multiplies the gold that the drink has already raised. A roll of 500 with a
    // buff of 20 becomes 600, and then 660.
    return techInfo().isLearnt(tech::StageGold) ? static_cast<int>(gold * 1.1) : gold;
}

// Decided before the loot is rolled. HTTP_SEND_QuickBattle sends the gold as it is and uses the
// flag to filter equipment out of the loot.
struct Haul {
    int gold = 0;
    bool withEquipment = false;
};

/// A normal sweep yields gold or equipment, never both.
Haul rollHaul(int difficulty) {
    if (difficulty != difficulties::Normal) {
        // Above normal difficulty gold is certain and equipment is a separate roll, with a base
        // chance of 80 that the drink raises.
        const bool withEquipment = VU5Dice::dice100(withBuff(80, EquipmentBuff));
        return {processQuickBattleGold(difficulty), withEquipment};
    }
    // The roll is for the gold side, so it gets what the equipment chance leaves over. A buff of
    // 20 raises 50 to 60, and gold is left with 40.
    if (VU5Dice::dice100(100 - withBuff(50, EquipmentBuff)))
        return {.gold = processQuickBattleGold(difficulty)};
    return {.withEquipment = true};
}

/// The cells of the result, in two rows of five.
class ResultCells {
public:
    // The parameter hides the member of the same name and has been moved from, so the body has to
    // go through this->panel. Emptying the node removes the cells of the previous sweep.
    explicit ResultCells(NodeIndex panel) : panel(std::move(panel)) {
        this->panel.node("wipeItems")->removeAllChildren();
    }

    /// A record is "id;mould;count;multi;addition;quality".
    void addRecord(const std::string& record) {
        std::vector<std::string> fields = GameDataUtils::split(record, ";");
        // The quality must be read before the resize below cuts it off. Records with fewer than
        // six fields get -1.
        const int quality = fields.size() >= 6 ? GameDataUtils::string2Int(fields.back()) : -1;
        // Also pads a short record with empty fields, so that reading fields 0 and 2 stays within
        // bounds.
        fields.resize(3);
        const int id = GameDataUtils::string2Int(fields[0]);
        const int count = GameDataUtils::string2Int(fields[2]);
        // The number appears from 2 upwards: "1001;0;3;0;0;4" shows item 1001 with "x3" and has
        // quality 4, while a count of 1 shows no number.
        const NodeIndex cell = add(VU5ItemInfo::getItemPicture(id), VU5ItemInfo::getItemName(id),
                                   count < 2 ? "" : fmt::format("x{}", count));
        if (VU5ItemInfo::isEquip(id))
            GameDataUtils::setTextColorByQuality(cell.text("name"), quality);
        if (VU5ItemInfo::isStoneIconVisible(id)) {
            cell.setImage("piece", VU5ItemInfo::getStonePicture(id));
            cell.setVisible("piece", true);
        }
    }

    void addGain(int gain, const std::string& picture, const std::string& name) {
        if (gain > 0)
            add(picture, name, std::to_string(gain));
    }

private:
    NodeIndex add(const std::string& picture, const std::string& name, const std::string& amount) {
        constexpr int PerRow = 5;
        Widget* widget = cloneOf(panel.widget("template"));
        widget->setName("gain");
        // The place follows from the cells added so far. With count at 7 the cell goes to column 2
        // of the second row, at x 560 and y 290.
        widget->setPosition({320 + 120 * (count % PerRow), count < PerRow ? 420 : 290});
        // Cells from the eleventh on are still added but stay invisible. The count is raised here,
        // after the position has been worked out from it.
        widget->setVisible(count++ < 2 * PerRow);
        panel.node("wipeItems")->addChild(widget);
        const NodeIndex cell{widget};
        cell.setImage("icon", picture);
        setTextToFit(cell.text("name"), name, 20, {116, 0});
        cell.setText("num", amount);
        return cell;
    }

    NodeIndex panel;
    int count = 0;
};

} // namespace

void VU5ChapterPanel::quickBattleEvent() {
    // The checks run from the fights left, through the right to sweep, to the food, and the first
    // refusal ends the attempt. checkBag comes last because it may ask the player first, and so it
    // is handed the request as the step to go on with.
    if (!checkFightLeft())
        return;
    if (!chapterInfo().canQuick(chapterIndex, stageIndex, difficult))
        warn(CannotSweepText);
    else if (checkFood())
        checkBag(&VU5ChapterPanel::HTTP_SEND_QuickBattle);
}

void VU5ChapterPanel::HTTP_SEND_QuickBattle() {
    const Haul haul = rollHaul(difficult);
    std::vector<std::string> loot;
    // Items that are not equipment always go through, while equipment needs the flag from
    // rollHaul. Each entry is written as "id:count", and the entries are joined with commas.
    for (const auto& [id, count] :
         VU5LootData::getFinalLootList(difficult, chapterIndex, stageIndex, VU5ChapterInfo::getLootNumber(), false))
        if (haul.withEquipment || !VU5ItemInfo::isEquip(id))
            loot.push_back(fmt::format("{}:{}", id, count));
    // Kept in a member because it is used twice: in the request below, and by freshWipePanel once
    // the server has answered.
    quickLootText =
        itemInfo().reckonLoots(GameDataUtils::join(loot, ","), lootSource::QuickBattle, difficult, openedBox::None);
    VU5ResultNetwork::getInstance()->battleResult(
        GameDataUtils::serverParameterList(api::s_pass, {{"fighttype", 10},
                                                         {"chapter_id", chapterIndex},
                                                         {"stage_id", stageIndex},
                                                         {"mode_id", difficult},
                                                         {"score", 1},
                                                         {"gold", haul.gold},
                                                         {"pexp", 0},
                                                         {"hexp", 0},
                                                         {"ress", quickLootText},
                                                         {"q_open", 1},
                                                         {"q_food", VU5ChapterInfo::getStageApCost(difficult)}}),
        this, &VU5ChapterPanel::HTTP_RECEIVE_QuickBattle);
}

void VU5ChapterPanel::HTTP_RECEIVE_QuickBattle(const Document& document, const std::string&) {
    const Reply reply{document};
    const ReplyValue data = reply.data();
    // A refused or empty reply ends here, before the player's totals, the counters or the result
    // panel are touched.
    if (!reply.succeededOrAlert() || !data)
        return;
    const VU5PlayerInfo& player = playerInfo();
    // These values must be copied before applyTotals, since player refers to the live object and
    // will return the new totals afterwards.
    const std::array before{player.getGold(), player.getpExp(), player.gethExp()};
    applyTotals(data["attr"], {"food", "gold", "pexp", "hexp"});
    if (!applyItems(data["res"]).empty())
        warnIfBagFull();
    applyItemRemovals(data["less"]["res"]);
    readFightCounters(data["fight"]);

    // The gains shown are differences between the server's totals and the earlier ones. Going from
    // 900 to 1200 gives 300; a fall, or an earlier value below 0, gives 0 and therefore no cell.
    const auto gain = [](int now, int then) { return then >= 0 && now > then ? now - then : 0; };
    freshWipePanel(gain(player.getGold(), before[0]), gain(player.getpExp(), before[1]),
                   gain(player.gethExp(), before[2]));
    // The reply may have changed the fight counters, so the open page and the road behind it are
    // both redrawn.
    updateDetailPanel();
    updateRoad();
    VU5Sound::playOtherEffect(sound::SignReward);
}

void VU5ChapterPanel::freshWipePanel(int gold, int jobExp, int heroExp) {
    const NodeIndex panel = ui.in("wipePanel");
    panel.root()->setVisible(true);
    keepTurning(panel.node("light"));
    panel.setVisible("waring", isBagFull());
    ResultCells cells{panel};
    // Items are laid out first and the gold and experience after them, so the gains take the
    // places that follow the loot.
    for (const std::string& record : split(quickLootText, ","))
        cells.addRecord(record);
    cells.addGain(gold, "new_res_icon1.png", allText(GoldText));
    cells.addGain(jobExp, "pExp_need.png", "职业经验");
    cells.addGain(heroExp, "hExp_need.png", "英雄经验");
}
