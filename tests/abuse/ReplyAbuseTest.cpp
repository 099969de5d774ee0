/*
 * Plays the game against a local server whose replies are damaged on the way out, to show that the
 * client survives them. Each test builds a game, gives the server a reference to a ReplyMangler,
 * brings the game into some state by script or direct calls, and lets a Monkey play on with its
 * findings ignored. Afterwards the mangler's counts per action show whether the intended replies
 * were really hit. The server has to let go of the mangler before it is destroyed. MANGLE_SEED,
 * MANGLE_EVENTS and MANGLE_ROUNDS vary and lengthen the runs.
 */
#include "abuse/Monkey.h"

#include "app/ids/ItemIds.h"
#include "app/ids/Notifications.h"
#include "app/ids/UnitIds.h"
#include "desktop/Paths.h"
#include "framework/ShowWindowNotificationData.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "net/NetJasonStruct.h"
#include "net/wire/PaymentNotice.h"
#include "panels/chapter/VU5ChapterPanel.h"
#include "panels/chest/VU5BoxPanel.h"
#include "panels/dragon/VU5DragonPanel.h"
#include "panels/dungeon/VU5DungeonsPanel.h"
#include "panels/endless/VU5ForeverPanel.h"
#include "panels/handbook/VU5LibraryLayer.h"
#include "panels/hero/VU5HeroPanel.h"
#include "scenes/login/AccountLoginLayer.h"
#include "scenes/login/AndroidManager.h"
#include "scenes/login/VU5GameLoad.h"
#include "server/battle/Standings.h"
#include "server/ledger/Ledger.h"
#include "support/Veteran.h"
#include "util/GlobalManager.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <httplib.h>

#include <mutex>
#include <sstream>

namespace {

using rapidjson::Value;

/// What a broken server may do to one member of a reply.
enum class Damage { Drop, Null, Mistype, Extreme };
// pick() draws from this list with equal chances, so a new kind of damage takes effect once it is
// listed here and handled in damage().
constexpr Damage damages[] = {Damage::Drop, Damage::Null, Damage::Mistype, Damage::Extreme};

/// Scalars travel as texts; these are the ones that overflow, go negative, are no number at all or are very long.
const std::string extremeTexts[] = {
    "99999999999999999999", "-2147483649", "2147483647", "-1", "1e308", "nan", "", std::string(20'000, '9'),
};

/// A member of a reply, and the object or array that holds it.
struct Place {
    // Both pointers lead into the parsed document, and erasing or adding members there can leave
    // them dangling. That is why places are collected anew for each reply and only one of them is
    // used.
    Value* value;
    Value* holder;
};

// Walks the tree depth first and lists a container before its contents. The root is not listed,
// because nothing holds it. For {"a":[1,2]} the result is three places: the array, held by the
// root, and the two numbers, held by the array.
void collectPlaces(Value& holder, std::vector<Place>& places) {
    if (holder.IsObject())
        for (auto& member : holder.GetObject()) {
            places.push_back({&member.value, &holder});
            collectPlaces(member.value, places);
        }
    else if (holder.IsArray())
        for (Value& element : holder.GetArray()) {
            places.push_back({&element, &holder});
            collectPlaces(element, places);
        }
}

// Removes the value from its holder, after which the place must not be used again.
void drop(const Place& place) {
    if (place.holder->IsArray()) {
        // An array iterator in RapidJSON is a plain pointer to the element, so the stored pointer
        // can be passed as it is.
        place.holder->Erase(place.value);
        return;
    }
    // Erasing from an object needs a member iterator, which the place does not keep, so it is
    // searched for. Comparing addresses instead of names finds the right member even if a name
    // occurs twice.
    for (auto member = place.holder->MemberBegin(); member != place.holder->MemberEnd(); ++member)
        if (&member->value == place.value) {
            // The erasure invalidates the iterator, so the loop must end here.
            place.holder->EraseMember(member);
            return;
        }
}

/// Damages the replies of a local server: every other reply to an action gets one member dropped, nulled, of another
/// type or extreme, chosen by a seed. It counts what it did to each action.
class ReplyMangler {
public:
    /// With `first`, the first reply to each action is damaged, the second whole, and so on; else the other way round.
    ReplyMangler(std::uint32_t seed, bool first) : random(seed), first(first) {}
    /// Damages every reply to this one action, and leaves the others whole.
    ReplyMangler(std::uint32_t seed, std::string only) : random(seed), first(true), only(std::move(only)) {}

    // The range must not be empty: with a size of 0, the upper bound would wrap round to the
    // largest index. Each call advances the shared generator, so callers hold the lock.
    template <class Range>
    auto& pick(Range& range) {
        return range[std::uniform_int_distribution<std::size_t>{0, std::size(range) - 1}(random)];
    }

    // Edits the reply in place, or returns early and leaves it exactly as the server wrote it. The
    // lock covers the generator and both counts, so replies may be edited while a test asks for
    // the counts.
    void operator()(const std::string& action, std::string& reply) {
        const std::lock_guard lock{mutex};
        rapidjson::Document document;
        // A reply that is no JSON object is passed on and does not use up a turn in the
        // alternation.
        if (document.Parse(reply).HasParseError() || !document.IsObject())
            return;
        // With `first` set, the count goes 0, 1, 2: at 0 the even test is true and equals `first`,
        // so the reply is damaged; at 1 it is false, so the reply stays whole. With `first` unset,
        // the first reply stays whole and the second is damaged. With `only`, the name alone
        // decides and `sent` is not touched.
        if (only ? action != *only : (sent[action]++ % 2 == 0) != first)
            return;
        std::vector<Place> places;
        collectPlaces(document, places);
        // An empty object offers nothing to damage. It has used its turn in `sent`, but does not
        // count as damaged.
        if (places.empty())
            return;
        // One place anywhere in the tree is hit per reply, so an outer container can be chosen as
        // well as a single text deep inside it. New values need the document's own allocator, as
        // they become part of it.
        damage(pick(places), pick(damages), document.GetAllocator());
        rapidjson::StringBuffer text;
        rapidjson::Writer<rapidjson::StringBuffer> writer{text};
        document.Accept(writer);
        reply = text.GetString();
        // Counted only once the reply has been replaced, so an entry in this map proves that a
        // damaged reply was handed back.
        ++damaged[action];
    }

    // Returns a copy made under the lock, so a test can loop over it while further replies are
    // being edited.
    std::map<std::string, int> damagedByAction() const {
        const std::lock_guard lock{mutex};
        return damaged;
    }

private:
    // Expects the lock to be held, since an extreme text is drawn from the shared generator.
    void damage(const Place& place, Damage kind, rapidjson::Document::AllocatorType& allocator) {
        Value& value = *place.value;
        switch (kind) {
        case Damage::Drop: drop(place); break;
        case Damage::Null: value.SetNull(); break;
        // Every branch ends in a type other than the one it found: a text becomes an empty object,
        // an object a text, an array a number, and a number, boolean or null an empty array.
        case Damage::Mistype:
            if (value.IsString())
                value.SetObject();
            else if (value.IsObject())
                value.SetString("text", allocator);
            else if (value.IsArray())
                value.SetInt(7);
            else
                value.SetArray();
            break;
        case Damage::Extreme:
            // A container is replaced by an array of 1000 copies of itself: [1,2] becomes a
            // thousand times [1,2] inside one array. An object therefore changes its type as well
            // as its size.
            if (value.IsObject() || value.IsArray()) {
                // The copy has to be made first, because SetArray() throws the old content away.
                Value copy{value, allocator};
                value.SetArray();
                // PushBack() takes over the value it is given and leaves null behind, so each turn
                // needs a fresh deep copy.
                for (int repeat = 0; repeat < 1000; ++repeat)
                    value.PushBack(Value{copy, allocator}, allocator);
            } else {
                // Numbers, booleans and nulls end up as texts here too.
                value.SetString(pick(extremeTexts), allocator);
            }
            break;
        }
    }

    // Mutable, so that the const damagedByAction() can lock it.
    mutable std::mutex mutex;
    std::mt19937 random;
    // Read only when `only` is empty; the constructor for a single action sets it just to have a
    // value.
    const bool first;
    const std::optional<std::string> only;
    // Counts the object replies seen for each action, whether damaged or left whole; its parity
    // drives the alternation.
    std::map<std::string, int> sent;
    // An action gets an entry with its first damaged reply, so the tests can use contains() and
    // empty() on the copy.
    std::map<std::string, int> damaged;
};

} // namespace

/// The game from its first start, through the tutorial and on at random, with damaged replies: no crash. Damage to
/// the first replies shows how the login takes it, and damage to the later ones lets the game get further. Without a
/// channel, the game's own account forms log in.
TEST(DamagedReplies, LeaveTheGameRunning) {
    // The listed actions must have been damaged by the end of their case. The last case lists
    // none, so it asks only that the game keeps running.
    const struct {
        bool first;
        std::optional<int> channel;
        std::vector<std::string> damagedActions;
    } cases[] = {{true, desktop::Options::DefaultChannel, {"quicksdklogin"}},
                 {false, desktop::Options::DefaultChannel, {"t_naturefood", "o_remind"}},
                 {true, std::nullopt, {}}};
    const auto seed = static_cast<std::uint32_t>(fromEnvironment("MANGLE_SEED", 1));
    for (const auto& [first, channel, damagedActions] : cases) {
        TestGame game{{.seed = seed, .channel = channel}};
        game.allowDefects();
        ReplyMangler mangler{seed, first};
        // The mangler holds a mutex and cannot be copied, and its counts are read below, so the
        // server gets a reference. It is set before launch() so that the very first replies are
        // covered.
        game.server().setReplyEditor(std::ref(mangler));
        game.launch();
        // Damage may turn the tutorial aside, so a failing script or a screen that ignores the monkey is no fault.
        (void)game.run(
            fmt::format("include {}\n", (desktop::projectFolder() / "tests/scenarios/first-run.txt").string()));
        Monkey monkey{game, seed};
        // Events are played singly because play(int) would stop at the first failure, and here
        // failures are expected and dropped.
        for (int event = fromEnvironment("MANGLE_EVENTS", 1500); event > 0; --event)
            (void)monkey.play();
        // The mangler is declared after the game and so is destroyed before it. The server must
        // give up the reference while the mangler still exists.
        game.server().setReplyEditor(nullptr);

        const auto damaged = mangler.damagedByAction();
        for (const std::string& action : damagedActions)
            EXPECT_TRUE(damaged.contains(action)) << action;
        // The counts are printed only when the number of events was set by hand.
        if (std::getenv("MANGLE_EVENTS"))
            for (const auto& [action, count] : damaged)
                fmt::print("{} damaged {} times\n", action, count);
    }
}

namespace {

/// A player through the whole story on normal, with plenty of everything, in the camp.
struct RichVeteran : Veteran {
    RichVeteran()
        : Veteran{chapters::Count * chapters::StagesEach, [](server::Ledger& ledger) {
                      for (const server::CurrencyInfo& currency : server::currencies())
                          ledger.wallet.add(currency.currency, 1'000'000);
                  }} {
        allowDefects();
        enterCamp();
    }
};

} // namespace

/// Each panel of the camp, and the requests of the player's own record, played through damaged replies: no crash.
TEST(DamagedReplies, LeaveEveryCampPanelRunning) {
    // Each opening gets a game and a mangler of its own, so damage done in one panel cannot carry
    // over into the next.
    const struct {
        const char* name;
        std::function<void()> open;
    } openings[] = {
        {"chests", [] { openPanel<VU5BoxPanel>(PanelHost::Camp); }},
        {"dragons", [] { openPanel<VU5DragonPanel>(PanelHost::Camp); }},
        {"heroes", [] { openPanel<VU5HeroPanel>(PanelHost::Camp); }},
        {"dungeons", [] { openPanel<VU5DungeonsPanel>(PanelHost::Camp); }},
        {"library", [] { openPanel<VU5LibraryLayer>(PanelHost::Camp); }},
        {"endless", [] { openPanel<VU5ForeverPanel>(PanelHost::Camp); }},
        {"purchases and prizes",
         [] {
             // This entry opens no panel but calls the player record directly. The calls follow
             // one another without a pause, so several requests may be under way together; the
             // wait after open() gives them time.
             VU5PlayerInfo& player = playerInfo();
             player.HTTP_SEND_diamond2AP();
             player.HTTP_SEND_ChangeGoldEvent();
             player.send7DaysSignNetwork();
             player.sendMonthCardRewards();
             player.HTTP_SEND_ANYCheckOrder();
             player.processWhenPaySuccess();
         }},
    };
    const auto seed = static_cast<std::uint32_t>(fromEnvironment("MANGLE_SEED", 1));
    std::map<std::string, int> damaged;
    for (const auto& [name, open] : openings) {
        RichVeteran game;
        // Created once the veteran is in the camp, so the replies on the way there arrive whole.
        // Starting with the first reply means that an action sent just once is still damaged.
        ReplyMangler mangler{seed, true};
        game.server().setReplyEditor(std::ref(mangler));
        open();
        game.wait(1);
        Monkey monkey{game, seed};
        for (int event = fromEnvironment("MANGLE_EVENTS", 300); event > 0; --event)
            (void)monkey.play();
        game.server().setReplyEditor(nullptr);
        // Without this check, an opening that sent no request would pass without having tested
        // anything.
        EXPECT_FALSE(mangler.damagedByAction().empty()) << name << " sent nothing";
        for (const auto& [action, count] : mangler.damagedByAction())
            damaged[action] += count;
    }
    if (std::getenv("MANGLE_EVENTS"))
        for (const auto& [action, count] : damaged)
            fmt::print("{} damaged {} times\n", action, count);
}

namespace {

constexpr int FirstSword = 0;

/// Tells the war entry in the camp that the player is invited.
void inviteToTheWar(Veteran&) {
    // The notice is posted inside the game and not fetched from the server, so the invitation
    // itself cannot be damaged.
    Document document;
    document.Parse(R"({"sign_up":"0","inv":"2"})");
    notifications().post(notification::ServiceWarInfo, make<NetJasonStruct>(ReplyValue{document}));
}

/// The channel tells the server and then the game that the player has paid for a handful of diamonds.
void payForDiamonds(Veteran& game) {
    // The server has to hear of the payment before the game does. Post() blocks until it is
    // answered or has failed, and only then is the same order, "A", stored and processed in the
    // game. The first text of the notice reads "4,1," followed by the role id.
    constexpr int Diamonds = 4;
    const wire::PaymentNotice notice{"A", fmt::format("{},1,{}", Diamonds, playerInfo().roleId)};
    httplib::Client{"127.0.0.1", game.server().port()}.Post(
        wire::PaymentNoticePath, notice.formBody(settings().fixedKey), wire::FormContentType);
    // Set before the pending order is stored, because the next line reads it back.
    playerInfo().payType = std::to_string(Diamonds);
    playerInfo().storePendingOrder({"A", playerInfo().payType, true});
    playerInfo().processWhenPaySuccess();
}

/// A driver script that taps each of these targets and gives it time for the reply.
std::string taps(const std::string& targets) {
    // Splits at white space, so a target cannot contain a blank, while quotes and slashes stay
    // part of it. "a b" gives "tap a", "wait 0.6", "tap b", "wait 0.6", each on its own line; an
    // empty text gives an empty script.
    std::istringstream words{targets};
    std::string script;
    for (std::string target; words >> target;)
        script += fmt::format("tap {}\nwait 0.6\n", target);
    return script;
}

/// Shows the button of a promotion of the camp, as if the server had said that it runs.
void showPromotion(Veteran& game, bool& running) {
    // `running` refers to a flag of the player record, so setting it changes the game's own state.
    // It must be set before resetBtns() lays out the buttons again. If the camp is not the current
    // layer, only the flag changes.
    game.wait(1);
    running = true;
    if (auto* camp = dynamic_cast<VU5CampLayer*>(currentLayer()))
        camp->resetBtns();
}

void openChapter(int difficulty) {
    auto* panel = make<VU5ChapterPanel>();
    panel->setData(0, difficulty);
    openPanel(panel, PanelHost::Camp);
}

} // namespace

/// Actions that only a particular state of the player sends: each tapped to in its panel while every reply to it is
/// damaged, a few times over (MANGLE_ROUNDS more), and then played on at random: no crash.
TEST(DamagedReplies, LeaveEachStatePanelRunning) {
    // For each row, `prepare` changes the ledger while the player is being set up, `open` runs in
    // the camp with the mangler already in place, and `script` taps the rest of the way. An empty
    // function skips its step. Rows may share a path and differ only in the action that is
    // damaged, as the two dungeon records do.
    const struct {
        const char* action;
        std::function<void(server::Ledger&)> prepare;
        std::function<void(Veteran&)> open;
        std::string script;
    } reaches[] = {
        {"g_uplev",
         [](server::Ledger& ledger) {
             server::Json& dragon = ledger.roster.dragon(VU5TowerInfo::getDragonIndexOfList(unit::FrostDragon));
             dragon["lev"] = 1;
             dragon["grade"] = 40;
             dragon["total_exp"] = 10'000'000;
         },
         [](Veteran& game) {
             // The price comes from the running game's tower list, so it is granted here and not
             // in `prepare`. The grant changes the server's ledger, and signing in again brings it
             // to the game. The mangler is already set, but it leaves the sign-in alone because it
             // damages only this row's action.
             const ItemAmounts price = towerInfo().getDragonUpgradeStuffs(unit::FrostDragon);
             game.withLedger([&](server::Ledger& ledger) { ledger.grant(price); });
             game.signIn();
             playerInfo().canPrize = false;
             game.enterCamp();
             openPanel<VU5DragonPanel>(PanelHost::Camp);
         },
         taps("tipLayer dragon1 upgradeBtn yesBtn")},
        {"g_feedingdragon",
         [](server::Ledger& ledger) {
             ledger.grant({{item::FrostEgg, 3}});
         },
         [](Veteran&) { openPanel<VU5DragonPanel>(PanelHost::Camp); },
         taps("tipLayer dragon1 upgradeBtn yesBtn feedBtn touchLayout feedConfirmBtn")},
        {"y_clearskill",
         [](server::Ledger& ledger) {
             ledger.grant({{item::TrainingBook, 20}});
             ledger.roster.unit(unit::LightBlade)["grade"] = 30;
         },
         {},
         taps("heroBtn heroPanelBtn6 unitCard0 skillBar skillRow1/upskillBtn skillRow1/upskillBtn cleanSkill "
              "\"confirm.png\"")},
        {"y_updateskin",
         [](server::Ledger& ledger) { ledger.roster.addSkin(unit::LightBlade, 1); },
         {},
         taps("heroBtn heroPanelBtn6 unitCard0 skinBtn wearBtn")},
        {"y_setnowequipall",
         [](server::Ledger& ledger) {
             ledger.grant({{FirstSword, 1}});
         },
         {},
         taps("heroBtn heroPanelBtn6 unitCard0 equipSlot0 equipBtn")},
        {"i_tosignup", {}, inviteToTheWar, taps("signBtn")},
        {"h_getme", {}, [](Veteran& game) { showPromotion(game, playerInfo().newTimeFlag); }, taps("newRebateBtn")},
        {"l_ldrawiteminfo",
         {},
         [](Veteran& game) { showPromotion(game, playerInfo().ldrawmindFlag); },
         taps("limitFloorIcon")},
        {"k_sendprizerecord", {}, [](Veteran&) { openPanel<VU5DungeonsPanel>(PanelHost::Camp); }, taps("battleBtn")},
        {"k_getrecord",
         {},
         [](Veteran&) { openPanel<VU5DungeonsPanel>(PanelHost::Camp); },
         "tap battleBtn\nuntil scene 213\ninclude dungeon-descent.txt"},
        {"k_keeprecord",
         {},
         [](Veteran&) { openPanel<VU5DungeonsPanel>(PanelHost::Camp); },
         "tap battleBtn\nuntil scene 213\ninclude dungeon-descent.txt"},
        {"k_upcardskill",
         [](server::Ledger& ledger) {
             ledger.grant({{item::LostPage, 30}});
         },
         [](Veteran&) { openPanel(make<VU5LibraryLayer>(VU5LibraryLayer::Mode::Cards), PanelHost::Camp); },
         taps("cards/cell1 upgradeButton upgradePanel/confirm")},
        {"s_buyfight",
         {},
         [](Veteran& game) {
             // Counts three elite fights on the stage that the script then taps, before the panel
             // opens. This is done directly in the server's world, so no battle has to be played.
             game.server().withWorld([](server::World& world) {
                 for (int fight = 0; fight < 3; ++fight)
                     server::countFight(*world.roles().front(), difficulties::Elite, 0, 2);
             });
             openChapter(difficulties::Elite);
         },
         taps("stage2 buyTimeBtn buy1Btn")},
        {"s_sinfiniteinfo", {}, [](Veteran&) { openChapter(difficulties::Challenge); }, taps("stage2 rankBtn")},
        {"s_drawtiprize",
         {},
         [](Veteran& game) {
             // A result of 7 puts the role into the ranking of the current endless round before
             // the panel asks about it.
             game.server().withWorld([](server::World& world) {
                 server::Ranking::ofEndlessRound(world, server::endlessRound(world)).record(*world.roles().front(), 7);
             });
             storedSettings().setBool(playerInfo().settingKey("guideForever"), true);
             openPanel<VU5ForeverPanel>(PanelHost::Camp);
         },
         taps("rewardBg")},
        {"a_cvrecharge", {}, payForDiamonds, ""},
    };
    const auto seed = static_cast<std::uint32_t>(fromEnvironment("MANGLE_SEED", 1));
    const int rounds = fromEnvironment("MANGLE_ROUNDS", 1);
    for (const auto& [action, prepare, open, script] : reaches)
        for (int round = 0; round < rounds; ++round) {
            // Adds the action to every failure message from this round; the checks below are the
            // same for all rows.
            SCOPED_TRACE(action);
            Veteran game{15, [&](server::Ledger& ledger) {
                             // The common wealth comes first, so a row's own preparation has the
                             // last word on the ledger.
                             for (const server::CurrencyInfo& currency : server::currencies())
                                 ledger.wallet.add(currency.currency, 1'000'000);
                             if (prepare)
                                 prepare(ledger);
                         }};
            game.allowDefects();
            game.enterCamp();
            // Each round shifts the seed of both the mangler and the monkey: with seed 1 and three
            // rounds they use 1, 2 and 3. Any failure can thus be repeated alone by setting
            // MANGLE_SEED to that sum.
            ReplyMangler mangler{seed + static_cast<std::uint32_t>(round), std::string{action}};
            game.server().setReplyEditor(std::ref(mangler));
            // Must come after the editor is set, since some of these functions cause the request
            // themselves and its reply would otherwise pass whole.
            if (open)
                open(game);
            // Gives the panel time to appear before the first tap. The script's result is dropped,
            // because the damage may well stop it halfway.
            game.wait(0.5);
            (void)game.run(script);
            Monkey monkey{game, seed + static_cast<std::uint32_t>(round)};
            for (int event = fromEnvironment("MANGLE_EVENTS", 30); event > 0; --event)
                (void)monkey.play();
            game.server().setReplyEditor(nullptr);
            // Shows that the row really reached its action. A renamed button would otherwise end
            // the script early and the test would still pass.
            EXPECT_TRUE(mangler.damagedByAction().contains(action));
        }
}

namespace {

// Throws if another layer is showing, so a script that stopped short ends the test with a clear
// message and not with a null pointer.
VU5GameLoad& gameLoad() {
    auto* layer = dynamic_cast<VU5GameLoad*>(currentLayer());
    if (!layer)
        throw std::logic_error{"the login of the role is not showing"};
    return *layer;
}

} // namespace

/// The login forms and the channels' logins, each with every reply to one action damaged: no crash.
TEST(DamagedReplies, LeaveEveryLoginRunning) {
    const std::string toTheLogin = "include consent.txt\ninclude title.txt\n";
    // Here the script runs first and `login` after it, the reverse of the panel rows. Where
    // `login` is empty, the script itself fills in the form and taps its button.
    const struct {
        const char* action;
        std::optional<int> channel;
        std::function<void()> login;
        std::string script;
    } reaches[] = {
        {"fpass",
         std::nullopt,
         {},
         toTheLogin + "tap aMBtn\ntap findPassBtn\ntap mailAdderss\ntype nobody\ntap commitBtn"},
        {"reg",
         std::nullopt,
         {},
         toTheLogin +
             "tap rBtn\ntap aBg\ntype knight\ntap pBg\ntype opensesame\ntap cpBg\ntype opensesame\ntap comitBtn"},
        {"login", std::nullopt, {}, toTheLogin + "tap aBg\ntype knight\ntap pBg\ntype opensesame\ntap lBtn"},
        {"pztsdklogin", 1, AndroidManager::pztLogin, "include consent.txt"},
        // No control sends these; their senders are called as they stand.
        {"servls", desktop::Options::DefaultChannel, [] { gameLoad().HTTP_SEND_Server(); },
         toTheLogin + "until scene 206"},
        {"u_chattoken", desktop::Options::DefaultChannel, [] { gameLoad().HTTP_SEND_GetKey(); },
         toTheLogin + "until scene 206"},
        {"u_setrole", desktop::Options::DefaultChannel,
         [] {
             // The picture has to be in slot 0 before it is passed on as the chosen one, and the
             // choice comes before the confirmation.
             auto& screen = gameLoad(); // lays out no role pictures of its own
             auto* picture = make<ImageView>();
             screen.addChild(picture);
             screen.roleImages[0] = picture;
             screen.chooseRoleEvent(picture);
             screen.confirmRoleEvent();
         },
         toTheLogin + "until scene 206"},
        {"anysdklogin", desktop::Options::DefaultChannel, [] { AccountLoginLayer::getInstance()->anyLogin("token"); },
         "include consent.txt"},
        {"o_beilingmuyu", desktop::Options::DefaultChannel,
         [] { GlobalManager::getInstance()->HTTP_SEND_SystemTime(); }, toTheLogin + "include first-entry.txt"},
        {"vrmchk", 1, AndroidManager::vrmLogin, "include consent.txt"},
        {"pztchk", 1, AndroidManager::pztLogin, "include consent.txt"},
        {"vrmsdklogin", 159, AndroidManager::vrmLogin, "include consent.txt"},
    };
    const auto seed = static_cast<std::uint32_t>(fromEnvironment("MANGLE_SEED", 1));
    const int rounds = fromEnvironment("MANGLE_ROUNDS", 1);
    for (const auto& [action, channel, login, script] : reaches)
        for (int round = 0; round < rounds; ++round) {
            SCOPED_TRACE(action);
            TestGame game{{.seed = seed, .channel = channel}};
            game.allowDefects();
            ReplyMangler mangler{seed + static_cast<std::uint32_t>(round), std::string{action}};
            // Set before launch(), as the actions under test belong to the login and may be sent
            // early.
            game.server().setReplyEditor(std::ref(mangler));
            game.launch();
            (void)game.run(script);
            if (login)
                login();
            // Leaves time for the damaged reply to arrive and be handled before the monkey starts
            // tapping.
            game.wait(1);
            Monkey monkey{game, seed + static_cast<std::uint32_t>(round)};
            for (int event = fromEnvironment("MANGLE_EVENTS", 30); event > 0; --event)
                (void)monkey.play();
            game.server().setReplyEditor(nullptr);
            EXPECT_TRUE(mangler.damagedByAction().contains(action));
        }
}
