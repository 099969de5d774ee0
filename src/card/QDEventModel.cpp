/*
 * Turns a fixed table of event terms and a text table into event models. Each row holds the terms
 * of one event; getEventList copies them into a new model and adds five texts found by the event's
 * id.
 */
#include "card/QDEventModel.h"

#include "app/ids/CardIds.h"
#include "battle/unit/VU5UnitLayer.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"

namespace {

using namespace dungeonEvent;

// Terms left out keep the defaults of EventTerms. A bare number is the probability, so {500} means
// 500 per mille, or 50%. The rows follow the order of the ids, so appending them to an empty list
// puts each event at the index equal to its id.
constexpr std::pair<Id, EventTerms> events[] = {
    {TreasureCave, {500}},
    {Church, {1000}},
    {TrainingGround, {400}},
    {Gambler, {400}},
    {DeepForest, {400}},
    {HallOfSpells, {0}},
    {Beggar, {400}},
    {OldMan, {1000}},
    {SwordSaint, {.probability = 1000, .jobType = unit::HeavySwordman}},
    {SwordManual, {.probability = 1000, .jobType = unit::HeavySwordman, .prerequisiteId = SwordSaint}},
    {TavernBrawl, {.probability = 1000, .jobType = unit::Hammerman}},
    {Dwarf, {.probability = 1000, .jobType = unit::Hammerman, .prerequisiteId = TavernBrawl}},
    {Tavern, {400}},
    {PirateKing1, {.probability = 400, .isUnique = true}},
    {PirateKing2, {.probability = 400, .prerequisiteId = PirateKing1, .isUnique = true}},
    {PirateKing3, {.probability = 400, .prerequisiteId = PirateKing2, .isUnique = true}},
    {PirateKing4, {.probability = 1000, .prerequisiteId = PirateKing3, .isUnique = true}},
    {PirateKing5, {.probability = 400, .prerequisiteId = PirateKing4, .isUnique = true}},
    {GuidanceOfFate, {.probability = 1000, .jobType = unit::Seer}},
    {Sacrament, {.probability = 1000, .jobType = unit::Seer}},
    {IrisArrows, {.probability = 500, .jobGroup = &VU5UnitLayer::isArcher}},
    {WeakPointStrike, {.probability = 1000, .jobGroup = &VU5UnitLayer::isArcher}},
    {Alchemist, {.probability = 1000, .requiredCard = card::ToxicMiasma}},
    {MysteriousShop, {400}},
};

} // namespace

void QDEventInfo::getEventList(std::vector<Strong<QDEventModel>>& list) {
    for (const auto& [id, terms] : events) {
        // Five successive rows belong to each event: id 2 starts at 10 and reads rows 10 to 14.
        const auto row = [first = 5 * id](int offset) { return tableText(textTable::Event, first + offset); };
        QDEventModel& event = *list.emplace_back(make<QDEventModel>());
        static_cast<EventTerms&>(event) = terms;
        event.eventId = id;
        event.eventTitle = row(0);
        event.eventDescription = row(1);
        event.optionTexts = GameDataUtils::split(row(2), "||");
        event.successTexts = GameDataUtils::split(row(3), "||");
        event.failureTexts = GameDataUtils::split(row(4), "||");
    }
}
