// Plays a run of the card dungeon without a window: from the camp, through the choices of roles, cards and events,
// floor after floor, to the run's result. The server that keeps the run is the local one.

#include "battle/dungeon/Dungeon.h"
#include "app/Settings.h"
#include "app/VU5Global.h"
#include "app/ids/CardIds.h"
#include "battle/VU5BattleLayer.h"
#include "battle/dungeon/VU5OperationLayer.h"
#include "battle/field/VU5Field.h"
#include "battle/unit/VU5UnitLayer.h"
#include "card/QDCard.h"
#include "card/QDCardLayer.h"
#include "card/QDEventModel.h"
#include "desktop/Host.h"
#include "desktop/script/Driver.h"
#include "framework/BaseLayer.h"
#include "framework/BaseScene.h"
#include "model/player/VU5PlayerInfo.h"
#include "net/VU5LoadNetwork.h"
#include "net/wire/ChannelToken.h"
#include "scenes/camp/VU5CampLayer.h"
#include "scenes/guide/VU5GuideComponent.h"
#include "scenes/guide/VU5GuideEngineManager.h"
#include "scenes/login/GameLoadReply.h"
#include "server/World.h"
#include "server/ledger/Ledger.h"
#include "sim/Commands.h"
#include "sim/Player.h"
#include "tables/data/Lookup.h"
#include "tables/waves/VU5Group.h"
#include "util/GameDataUtils.h"

#include <CLI/CLI.hpp>
#include <sstream>
#include <unistd.h>

namespace sim {
namespace {

/// Forty floors take about an hour of play; a run that is not over by then is stuck.
constexpr double LongestRunSeconds = 4 * 3600;

struct Run {
    unsigned seed = 1;
    Strength strength = Strength::Strong;
    int floors = 0; ///< the player leaves after so many floors; 0 to play the run out
};

/// Plays lines of the script driver, as a player's taps.
void play(desktop::Host& host, const std::string& lines) {
    std::istringstream script{lines};
    if (const std::optional<std::string> failure = desktop::Driver{host}.run(script, "dungeon"))
        throw std::runtime_error{*failure};
}

/// Signs the channel's player in at the local server, as the login screens do once they have been passed.
void signIn(desktop::Host& host) {
    global().initInfo();
    showScene<BaseLayer>(SceneTag::Camp);
    VU5LoadNetwork& network = *VU5LoadNetwork::getInstance();
    const RequestPairs user = {{"uid", host.options().user},
                               {"token", wire::channelToken(host.options().user, settings().fixedKey)}};
    network.serverQuickLoad(GameDataUtils::serverParameterList(api::quicksdklogin, user), &network,
                            [](const Document& document, const std::string&) {
                                const ReplyValue data = Reply{document}.data();
                                playerInfo().playerId = data["id"].text();
                                playerInfo().token = data["token"].text();
                                playerInfo().serverAddress = settings().loginAddress;
                            });
    desktop::Driver{host}.wait(0.1);
    network.gameLoad(GameDataUtils::serverParameterList(api::u_login), &network,
                     [](const Document& document, const std::string&) {
                         global().sessionKey = Reply{document}["gt"].text();
                         applyRoleState(Reply{document}.data());
                     });
    desktop::Driver{host}.wait(0.1);
}

/// The dungeon opens to a player who has cleared the first chapter of the elite campaign.
void clearFirstEliteChapter(desktop::Host& host) {
    host.localServer()->withWorld([](server::World& world) {
        server::Ledger ledger{*world.roles().front()};
        for (int stage = 0; stage < chapters::StagesEach; ++stage) {
            ledger.progress.recordScore(difficulties::Normal, 0, stage, 10);
            ledger.progress.recordScore(difficulties::Elite, 0, stage, 10);
        }
    });
}

/// From the camp through the dungeon's panel and its loading screen into a new run.
VU5BattleLayer& descend(desktop::Host& host) {
    storeGuideProgress(guideProgress::Finished);
    playerInfo().canPrize = false;
    showScene<VU5CampLayer>(SceneTag::Camp);
    play(host, "wait 1\n"
               "tap dungeonIcon\nuntil visible battleBtn\ntap battleBtn\n"
               "until scene 213\nwait 2\ntap 568 320\nuntil scene 210\nwait 1");
    if (!currentBattle())
        throw std::runtime_error{"the dungeon did not open"};
    return *currentBattle();
}

/// Ends the run between two floors, through the pause panel, and takes what it has paid so far.
void leave(desktop::Host& host) {
    play(host, "tap \"battlePauseNormal.png\"\ntap \"dungeonEndBtn.png\"\ntap confirm\nwait 1");
}

/// Cards that cost more than they give: the last road leaves its unit idle for the next floor, the thorn blood kills
/// its own unit and the burst throws the hand away; the tree and the puppet take cells that towers want.
constexpr int unwantedCards[] = {card::LastRoadOfBattle, card::ThornBlood, card::WorldEndingBurst, card::ForceOfNature,
                                 card::ExplodingPuppet};

/// For each event, the answer that a careful player gives when it is offered; otherwise the first one offered.
constexpr std::pair<dungeonEvent::Id, int> chosenAnswers[] = {
    {dungeonEvent::TrainingGround, 0}, {dungeonEvent::HallOfSpells, 1},   {dungeonEvent::Beggar, 0},
    {dungeonEvent::SwordSaint, 2},     {dungeonEvent::SwordManual, 1},    {dungeonEvent::TavernBrawl, 2},
    {dungeonEvent::Dwarf, 1},          {dungeonEvent::PirateKing1, 2},    {dungeonEvent::PirateKing3, 2},
    {dungeonEvent::PirateKing4, 2},    {dungeonEvent::GuidanceOfFate, 1}, {dungeonEvent::Sacrament, 1},
    {dungeonEvent::IrisArrows, 1},     {dungeonEvent::Alchemist, 2},
};

/// What the dungeon asks of the player: a role, a card or the answer to an event; and the cards of its hand, which it
/// buys, plays and sells.
class Delver {
public:
    Delver(desktop::Host& host, VU5BattleLayer& battle, Strength strength)
        : host{host}, battle{battle}, strength{strength} {}

    /// True while the choice panel is up; then it makes the choice.
    bool choose();
    /// Plays what it holds and can play now, and buys more while the hand has room.
    void playHand();
    /// True while neither a choice nor a lesson holds the battle.
    bool handFree() const;

private:
    void takeRole();
    void takeCard();
    void answerEvent();
    /// True if the card was played or sold.
    bool use(QDCard& card);
    /// Where a card is to be dragged to be played now, if it is.
    std::optional<Point> aimOf(const QDCard& card) const;
    /// The tower that a card for one unit goes to, if any.
    VU5UnitLayer* bearerOf(const QDCard& card) const;
    void sell(QDCard& card);
    void buy();

    desktop::Host& host;
    VU5BattleLayer& battle;
    Strength strength;
};

bool Delver::choose() {
    const VU5OperationLayer& panel = *battle.operationLayer;
    if (!panel.isVisible())
        return false;
    switch (panel.chooseMode) {
    case VU5OperationLayer::ChooseMode::Roles: takeRole(); break;
    case VU5OperationLayer::ChooseMode::WaveCard: takeCard(); break;
    case VU5OperationLayer::ChooseMode::Event: answerEvent(); break;
    case VU5OperationLayer::ChooseMode::Closed: break;
    }
    return true;
}

/// The guard stands only on the road's few shield cells, so it is taken only when the others are gone.
void Delver::takeRole() {
    const std::vector<int>& offer = battle.roleChoices[battle.unlockedTowers.size()];
    const auto besideRoad = std::ranges::find_if(offer, [](int type) { return type != unit::Guard; });
    play(host, fmt::format("tap role{}\ntap confirmButton\nwait 0.5",
                           besideRoad != offer.end() ? *besideRoad : offer.front()));
}

/// The first card on offer that the run's towers can use.
void Delver::takeCard() {
    constexpr int Offered = 3;
    int taken = 1;
    for (int place = Offered; place >= 1; --place) {
        const QDCard& card =
            *battle.operationLayer->findDescendant<QDCardLayer>(fmt::format("offeredCard{}", place))->card;
        if (!listHas(unwantedCards, card.getCardIndex()) && (card.getCardUseType() == cardUse::All || bearerOf(card)))
            taken = place;
    }
    play(host, fmt::format("tap offeredCard{}\ntap confirmButton\nwait 0.5", taken));
}

void Delver::answerEvent() {
    const Node& panel = *battle.operationLayer;
    const std::string title = panel.findDescendant<Text>("caption")->getString();
    const auto shown = [&](int option) {
        const Node* button = panel.findDescendant(fmt::format("option{}", option));
        return button && button->isVisible();
    };
    std::optional<int> answer;
    for (const auto& [event, option] : chosenAnswers)
        if (global().getEventModel(event)->eventTitle == title && shown(option))
            answer = option;
    for (int option = 0; !answer && option < 3; ++option)
        if (shown(option))
            answer = option;
    play(host, fmt::format("tap option{}\ntap confirmButton\nwait 0.5", answer.value_or(0)));
}

void Delver::playHand() {
    if (strength == Strength::None)
        return;
    while (handFree() && battle.hands.findIf([this](QDCard* card) { return use(*card); })) {
    }
    // A full hand makes room for new cards: those for classes that no tower of the run has go.
    if (battle.hands.size() >= HandLimit)
        for (QDCard* card : battle.hands.filter(
                 [this](const QDCard* held) { return held->getCardUseType() == cardUse::One && !bearerOf(*held); }))
            if (handFree())
                sell(*card);
    buy();
}

/// The time that taps take may bring the end of a wave, and with it a choice or a lesson that holds the battle.
bool Delver::handFree() const {
    return !battle.operationLayer->isVisible() &&
           battle.operationLayer->chooseMode == VU5OperationLayer::ChooseMode::Closed &&
           !VU5GuideEngineManager::getInstance()->isTipShowing() && !battle.outcomeReported;
}

bool Delver::use(QDCard& card) {
    const Strong<QDCard> held{&card};
    if (listHas(unwantedCards, card.getCardIndex())) {
        sell(card);
    } else if (const std::optional<Point> target = aimOf(card)) {
        desktop::Driver{host}.drag(card.layer->getWorldBoundingBox().centre(), *target);
    }
    return !battle.hands.contains(held);
}

std::optional<Point> Delver::aimOf(const QDCard& card) const {
    const bool monstersAbout = battle.isWaveRunning && battle.getCurrentMonsterNumber() > 0;
    if (card.getCardType() == cardType::Spell && !monstersAbout)
        return std::nullopt;
    if (card.getCardUseType() == cardUse::All)
        return card.layer->getWorldBoundingBox().centre() + Point{0, 300};
    if (const VU5UnitLayer* bearer = bearerOf(card))
        return battle.mapNode->convertToWorldSpace(bearer->currentField->getCenter());
    return std::nullopt;
}

VU5UnitLayer* Delver::bearerOf(const QDCard& card) const {
    const auto fits = [&](const VU5UnitLayer* tower) {
        const bool ofJob[] = {
            true, tower->isFighter(), tower->isArcher(), tower->isMage(), tower->isPriest(), tower->isRogue()};
        return tower->currentField && !tower->isGhostOrCopy() && !tower->isDevice() && !tower->isSummonedPet &&
               ofJob[card.getCardJob()] && !listHas(tower->skillCards, card.getCardIndex());
    };
    VU5UnitLayer* best = nullptr;
    for (VU5UnitLayer* tower : battle.ownSide->units)
        if (fits(tower) && (!best || tower->getDemage() > best->getDemage()))
            best = tower;
    return best;
}

void Delver::sell(QDCard& card) {
    play(host, "tap sellBtn");
    desktop::Driver{host}.tap(card.layer->findDescendant("sellButton")->getWorldBoundingBox().centre());
}

/// A player with gold to spare fills its hand.
void Delver::buy() {
    constexpr int CardPrice = 100;
    const int spare = strength == Strength::Strong ? CardPrice : 5 * CardPrice;
    for (int held = -1;
         handFree() && held < battle.hands.size() && battle.hands.size() < HandLimit && battle.getGold() >= spare;) {
        held = battle.hands.size();
        play(host, "tap drawBtn");
    }
}

void mixInto(std::uint64_t& checksum, std::initializer_list<int> values) {
    for (const int value : values)
        checksum = (checksum ^ static_cast<std::uint32_t>(value)) * 0x100000001b3;
}

/// The floors that count: a floor is cleared once its wave is over.
int floorsCleared(const VU5BattleLayer& battle) {
    return battle.waveEnded ? battle.getWave() : std::max(battle.getWave() - 1, 0);
}

/// Prints the run's line. False when it came to no result.
bool playRun(const Run& run) {
    const auto began = std::chrono::steady_clock::now();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("vastmach-sim-dungeon-{}", getpid());
    std::filesystem::remove_all(folder);
    desktop::Options options;
    options.headless = true;
    options.seed = run.seed;
    options.dataFolder = folder;
    bool reported = false;
    {
        desktop::Host host{options};
        signIn(host);
        clearFirstEliteChapter(host);
        signIn(host);
        Player player{run.strength};
        player.equip(chapters::stageKey(0, chapters::LastStage));
        VU5BattleLayer& battle = descend(host);
        Delver delver{host, battle, run.strength};

        std::uint64_t checksum = 0xcbf29ce484222325;
        for (double nextMove = host.seconds(); !battle.outcomeReported && host.seconds() < LongestRunSeconds;
             host.tick()) {
            if (host.seconds() < nextMove)
                continue;
            ++nextMove;
            const bool choosing = delver.choose();
            const bool betweenFloors = battle.waveEnded && !battle.isWaveRunning;
            if (delver.handFree() && run.floors > 0 && floorsCleared(battle) >= run.floors && betweenFloors &&
                !battle.waveTags.empty())
                leave(host);
            else if (!choosing && battle.operationLayer->chooseMode == VU5OperationLayer::ChooseMode::Closed) {
                player.act(battle);
                delver.playHand();
            }
            mixInto(checksum, {battle.getWave(), battle.getKill(), battle.getHP(), battle.getGold(),
                               battle.hands.size(), battle.getLucky()});
        }
        reported = battle.outcomeReported;
        const int floors = floorsCleared(battle);
        const int wanted = run.floors > 0 ? run.floors : battle.stageGroup->waveCount();
        const char* result = !reported ? "stuck" : floors >= wanted ? "win" : "lose";
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
        fmt::print(R"({{"result":"{}","floors":{},"kills":{},"hp":{},"cards_played":{},)"
                   R"("game_seconds":{:.0f},"wall_seconds":{:.2f},"checksum":"{:016x}"}})"
                   "\n",
                   result, floors, battle.getKill(), battle.getHP(),
                   std::accumulate(battle.cardUseNumber.begin(), battle.cardUseNumber.end(), 0), host.seconds(),
                   took.count(), checksum);
        std::fflush(stdout);
    }
    std::filesystem::remove_all(folder);
    return reported;
}

} // namespace

void addDungeonCommand(CLI::App& app) {
    const auto run = std::make_shared<Run>();
    const std::map<std::string, Strength> strengths{
        {"strong", Strength::Strong}, {"fair", Strength::Fair}, {"none", Strength::None}};
    CLI::App* command = app.add_subcommand("dungeon", "Play a run of the card dungeon");
    command->add_option("--seed", run->seed);
    command->add_option("--player", run->strength)
        ->transform(CLI::CheckedTransformer{strengths})
        ->option_text("strong|fair|none");
    command->add_option("--floors", run->floors, "Leave the run after so many floors")->check(CLI::PositiveNumber);
    command->callback([=] {
        if (!playRun(*run))
            throw CLI::RuntimeError{1};
    });
}

} // namespace sim
