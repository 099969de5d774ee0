#pragma once

#include "app/Engine.h"

class VU5UnitLayer;

/// What it takes for an event to be offered, and how likely its options are to succeed.
struct EventTerms {
    int probability = 0; ///< per mille
    int jobType = -1;    ///< a tower of this type must stand on the map
    /// A unit of this class must.
    bool (VU5UnitLayer::*jobGroup)() const = nullptr;
    int prerequisiteId = -1; ///< that event must have been made valid
    bool isUnique = false;
    int requiredCard = -1;
};

/// A short story met between two waves of the dungeon, with one to three options.
class QDEventModel : public Ref, public EventTerms {
public:
    int eventId = -1;
    std::string eventTitle;
    std::string eventDescription;
    /// All three by option. An event that cannot fail has no failure texts.
    std::vector<std::string> optionTexts, successTexts, failureTexts;
};

/// The table of all events.
class QDEventInfo {
public:
    /// Appends every event, in the order of their ids.
    static void getEventList(std::vector<Strong<QDEventModel>>& list);
};

namespace dungeonEvent {
enum Id {
    TreasureCave,
    Church,
    TrainingGround,
    Gambler,
    DeepForest,
    HallOfSpells,
    Beggar,
    OldMan,
    SwordSaint,
    SwordManual,
    TavernBrawl,
    Dwarf,
    Tavern,
    PirateKing1,
    PirateKing2,
    PirateKing3,
    PirateKing4,
    PirateKing5,
    GuidanceOfFate,
    Sacrament,
    IrisArrows,
    WeakPointStrike,
    Alchemist,
    MysteriousShop
};
} // namespace dungeonEvent
