#include "abuse/Monkey.h"

#include "desktop/Paths.h"
#include "framework/ShowWindowNotificationData.h"
#include "model/player/VU5PlayerInfo.h"
#include "panels/chest/VU5BoxPanel.h"
#include "panels/dragon/VU5DragonPanel.h"
#include "panels/dungeon/VU5DungeonsPanel.h"
#include "panels/endless/VU5ForeverPanel.h"
#include "panels/handbook/VU5LibraryLayer.h"
#include "panels/hero/VU5HeroPanel.h"
#include "server/ledger/Ledger.h"
#include "support/Veteran.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <mutex>

namespace {

using rapidjson::Value;

/// What a broken server may do to one member of a reply.
enum class Damage { Drop, Null, Mistype, Extreme };
constexpr Damage damages[] = {Damage::Drop, Damage::Null, Damage::Mistype, Damage::Extreme};

/// Scalars travel as texts; these are the ones that overflow, go negative, are no number at all or are very long.
const std::string extremeTexts[] = {
    "99999999999999999999", "-2147483649", "2147483647", "-1", "1e308", "nan", "", std::string(20'000, '9'),
};

/// A member of a reply, and the object or array that holds it.
struct Place {
    Value* value;
    Value* holder;
};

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

void drop(const Place& place) {
    if (place.holder->IsArray()) {
        place.holder->Erase(place.value);
        return;
    }
    for (auto member = place.holder->MemberBegin(); member != place.holder->MemberEnd(); ++member)
        if (&member->value == place.value) {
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

    template <class Range>
    auto& pick(Range& range) {
        return range[std::uniform_int_distribution<std::size_t>{0, std::size(range) - 1}(random)];
    }

    void operator()(const std::string& action, std::string& reply) {
        const std::lock_guard lock{mutex};
        rapidjson::Document document;
        if (document.Parse(reply).HasParseError() || !document.IsObject() || (sent[action]++ % 2 == 0) != first)
            return;
        std::vector<Place> places;
        collectPlaces(document, places);
        if (places.empty())
            return;
        damage(pick(places), pick(damages), document.GetAllocator());
        rapidjson::StringBuffer text;
        rapidjson::Writer<rapidjson::StringBuffer> writer{text};
        document.Accept(writer);
        reply = text.GetString();
        ++damaged[action];
    }

    std::map<std::string, int> damagedByAction() const {
        const std::lock_guard lock{mutex};
        return damaged;
    }

private:
    void damage(const Place& place, Damage kind, rapidjson::Document::AllocatorType& allocator) {
        Value& value = *place.value;
        switch (kind) {
        case Damage::Drop: drop(place); break;
        case Damage::Null: value.SetNull(); break;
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
            if (value.IsObject() || value.IsArray()) {
                Value copy{value, allocator};
                value.SetArray();
                for (int repeat = 0; repeat < 1000; ++repeat)
                    value.PushBack(Value{copy, allocator}, allocator);
            } else {
                value.SetString(pick(extremeTexts), allocator);
            }
            break;
        }
    }

    mutable std::mutex mutex;
    std::mt19937 random;
    const bool first;
    std::map<std::string, int> sent;
    std::map<std::string, int> damaged;
};

} // namespace

/// The game from its first start, through the tutorial and on at random, with damaged replies: no crash. Damage to
/// the first replies shows how the login takes it, and damage to the later ones lets the game get further. Without a
/// channel, the game's own account forms log in.
TEST(DamagedReplies, LeaveTheGameRunning) {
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
        game.server().setReplyEditor(std::ref(mangler));
        game.launch();
        // Damage may turn the tutorial aside, so a failing script or a screen that ignores the monkey is no fault.
        (void)game.run(
            fmt::format("include {}\n", (desktop::projectFolder() / "tests/scenarios/first-run.txt").string()));
        Monkey monkey{game, seed};
        for (int event = fromEnvironment("MANGLE_EVENTS", 1500); event > 0; --event)
            (void)monkey.play();
        game.server().setReplyEditor(nullptr);

        const auto damaged = mangler.damagedByAction();
        for (const std::string& action : damagedActions)
            EXPECT_TRUE(damaged.contains(action)) << action;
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
        ReplyMangler mangler{seed, true};
        game.server().setReplyEditor(std::ref(mangler));
        open();
        game.wait(1);
        Monkey monkey{game, seed};
        for (int event = fromEnvironment("MANGLE_EVENTS", 300); event > 0; --event)
            (void)monkey.play();
        game.server().setReplyEditor(nullptr);
        EXPECT_FALSE(mangler.damagedByAction().empty()) << name << " sent nothing";
        for (const auto& [action, count] : mangler.damagedByAction())
            damaged[action] += count;
    }
    if (std::getenv("MANGLE_EVENTS"))
        for (const auto& [action, count] : damaged)
            fmt::print("{} damaged {} times\n", action, count);
}
