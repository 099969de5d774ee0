// A draw, from its button to the server's answer.

#include "app/VU5Global.h"
#include "app/ids/Notifications.h"
#include "framework/GameAlertManager.h"
#include "framework/NumberRecord.h"
#include "model/item/VU5ItemInfo.h"
#include "model/loot/VU5LootData.h"
#include "model/player/Grants.h"
#include "model/player/VU5BagInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/player/task/VU5TaskInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "net/VU5BoxNetwork.h"
#include "panels/chest/VU5BoxPanel.h"
#include "unbuilt/LaterPanels.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"

namespace {

constexpr int BagNearlyFullText = 141;
constexpr int NotEnoughKeysText = 777;
constexpr int AlertFontSize = 27;

} // namespace

void VU5BoxPanel::boxEvent(ChestDraw draw) {
    // Remembered because the request, the alert's callback and the reply all read it later, when
    // the argument is gone.
    drawKind = draw;
    // The guided ten-draw from the gold chest goes straight to the request, so neither the key
    // check nor the bag question can interrupt the tutorial.
    if (guidedDraw && draw.chest == chest::Gold && draw.isTen())
        HTTP_SEND_Box();
    else
        repeatBoxEvent();
}

void VU5BoxPanel::repeatBoxEvent() {
    // Keys are checked for the gold chest only, and not when the draw is free. The bag comes next:
    // with room for ten items or fewer the player is asked first, even for a single draw.
    if (drawKind.chest == chest::Gold && !isDrawFree() && playerInfo().getKey() < getBoxCost(drawKind))
        confirm({.type = AlertPanelType::Buy,
                 .title = "alertTitle2",
                 .text = allText(NotEnoughKeysText),
                 .fontSize = AlertFontSize},
                this, [] { openUnbuiltPanel(PanelName::BuyKey); });
    else if (bagInfo().getBagSurplus() <= chest::TenDraw)
        askAboutBagSpace();
    else
        HTTP_SEND_Box();
}

void VU5BoxPanel::askAboutBagSpace() {
    // The surplus can be negative when the bag is overfull, so the text shows at least 0.
    showAlert({.type = AlertPanelType::BagFull,
               .title = "alertTitle2",
               .text = formatText(BagNearlyFullText, std::max(bagInfo().getBagSurplus(), 0)),
               .fontSize = AlertFontSize,
               .buttons = alertButton::Both,
               .target = this,
               .onClose = [this](int button) {
                   // Confirming draws in spite of the full bag. Any other button leads to the bag
                   // on its first tab, and nothing is drawn.
                   if (button == alertButton::Confirm)
                       return HTTP_SEND_Box();
                   bagInfo().bagTab = 0;
                   openUnbuiltPanel(PanelName::Bag);
               }});
}

SureLoot VU5BoxPanel::getLootSures() const {
    if (sureLoot.empty())
        return {};
    // The server's promise is a pair of numbers in a text, read with the point parser: x 3 and y 8
    // become {3, 8}. An empty text gives a default SureLoot.
    const Point promise = parsePoint(sureLoot);
    return {static_cast<int>(promise.x), static_cast<int>(promise.y)};
}

void VU5BoxPanel::HTTP_SEND_Box() {
    const bool gold = drawKind.chest == chest::Gold;
    // Worked out again here because this method is also reached through repeatBoxEvent and the bag
    // alert.
    const bool guided = guidedDraw && gold && drawKind.isTen();
    const ChestTerms& terms = chestTerms[drawKind.chest];
    // The draw is rolled on the device and then reported. On a guided draw the unit is fixed in
    // advance instead of being left to the roll.
    const ChestRoll roll = rollChest(drawKind, getLootSures(), guided ? std::optional{GuidedUnit} : std::nullopt);

    // A unit that the player has already comes as the stones that would unlock it.
    const bool owned = roll.unitType && towerInfo().getTowerLevel(*roll.unitType) >= 1;
    // The stone count is 0 for a new unit, which is reported as l_heroid below. An owned unit is
    // sent as stones and without that key, so a request carries one form or the other.
    const std::string loot =
        VU5LootData::transformToString(roll.items, owned ? VU5TowerInfo::getStoneNeed(*roll.unitType, 0) : 0);

    // Chests are counted from 0 here and from 1 in the request.
    RequestPairs pairs{{"typeid", drawKind.chest + 1}};
    if (guided)
        pairs.emplace_back("truefree", 1);
    pairs.emplace_back("free", guided || isDrawFree());
    pairs.emplace_back(terms.currencyKey, getBoxCost(drawKind));
    pairs.emplace_back("l_ress", itemInfo().reckonLoots(loot, lootSource::Opened, -1, drawKind.openedBoxKind()));
    if (roll.unitType && !owned)
        pairs.emplace_back("l_heroid", *roll.unitType);
    if (gold && !guided)
        pairs.emplace_back("val1plus", roll.unitType.has_value());
    if (gold && drawKind.isTen())
        pairs.emplace_back("ten", 1);
    // The draws count towards the current task only if it is the one tied to this chest. A
    // ten-draw then sends 10, and otherwise 0.
    pairs.emplace_back("taskup", taskInfo().currentTask.getTaskID() == terms.task ? drawKind.count : 0);
    pairs.emplace_back("drawcount", drawKind.count);
    VU5BoxNetwork::getInstance()->opneBoxEvent(GameDataUtils::serverParameterList(api::l_draw, pairs), this,
                                               &VU5BoxPanel::HTTP_RECEIVE_Box);
}

void VU5BoxPanel::HTTP_RECEIVE_Box(const Document& document, const std::string&) {
    const Reply reply{document};
    if (!reply.succeededOrAlert())
        return;
    const ReplyValue data = reply.data();
    applyTotals(data, {"gold", "diamond", "lkey"});
    // The cards must be read before openBoxLogic is called below, or it would find those of the
    // previous draw.
    readWonItems(data["show"]);
    applyHeroes(data["hero"]);
    applyItems(data["res"]);
    // The free-draw state is taken from replies to single draws only; a ten-draw leaves it
    // unchanged.
    if (!drawKind.isTen())
        freeDraws[drawKind.chest].read(data["freeinfo"]);
    taskInfo().currentTask.read(data["taskup"]);
    // Kept for the next draw, which passes it to rollChest through getLootSures.
    sureLoot = data["labc"].text();

    showFreeDraws();
    openBoxLogic();
    postNumber(notification::RefreshCampRedPoint, 0);
    if (guidedDraw)
        resumeGuideAfterReveal();
}

void VU5BoxPanel::readWonItems(ReplyValue show) {
    wonItems.clear();
    for (const ReplyValue card : show["show"])
        wonItems.push_back({card["res_id"].toInt(), card["quality"].toInt()});
    const int unitType = show["show_heroid"].toInt(unit::None);
    // A won unit is added after the items, as the negative id of its soul stone, which sets it
    // apart from real stones in the same list. Without a valid tower type no card is added.
    if (VU5TowerInfo::isTower(unitType))
        wonItems.push_back({-item::soulStoneOf(unitType), 1});
    // A unit that is shown but not granted as l_heroid was already owned and came as stones. This
    // mirrors the choice made in HTTP_SEND_Box.
    wonTowerAsStones = show.has("show_heroid") && !show.has("l_heroid");
}
