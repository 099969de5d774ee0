/*
 * Tests the actions of the dungeon: raising cards for gold and pages, and keeping a run that can
 * be taken up again. The fixture signs a player in, and fund() writes means straight into that
 * player's ledger, without a request. The cases depend on their order, because each accepted one
 * uses up what the next could spend.
 */
#include "app/ids/CardIds.h"
#include "app/ids/ItemIds.h"
#include "net/wire/Actions.h"
#include "server/ledger/Ledger.h"
#include "support/TestServer.h"

using namespace server;

namespace {

class ServerDungeon : public testing::Test {
protected:
    void fund(int gold, int pages) {
        local->withWorld([&](World& world) {
            Ledger{*world.findRole(player.roleId)}.grant({{item::Gold, gold}, {item::LostPage, pages}});
        });
    }

    // The client names the price itself, so the server has to compare it with its own.
    static RequestPairs raise(int card, int gold, int pages) {
        return {{"card_id", card}, {"re_gold", gold}, {"re_lost_page", pages}};
    }

    TestServer local;
    TestClient player = TestClient::playing(local);
};

TEST_F(ServerDungeon, ACardRisesOnceAndOnlyForThePriceOfItsQuality) {
    // The pages suffice for exactly three rises, 25 + 15 + 15. The gold does not run out: 4000 +
    // 2000 + 2000 leaves 2000, so the last card can fail for its pages alone.
    fund(10000, 25 + 15 + 15);
    const struct {
        int card, gold, pages;
        std::string outcome;
    } cases[] = {
        {card::FullEnhancement, 2000, 15, error::BadRequest}, // rare, offered at the normal price
        {card::FullEnhancement, 4000, 25, "accepted"},
        {card::FullEnhancement, 4000, 25, error::MaxLevel},
        {card::MoltenHeart, 4000, 25, error::MaxLevel}, // has no second level
        {card::MuscleGrowth, 2000, 15, "accepted"},
        {card::Cleave, 2000, 15, "accepted"},
        {card::ScatterArrow, 2000, 15, error::NotEnoughPages},
    };
    for (const auto& [card, gold, pages, outcome] : cases)
        EXPECT_EQ(player.errorOf(api::k_upcardskill, raise(card, gold, pages)), outcome) << card;

    int raised = 0;
    const Json game = player.loadGame();
    // Counts the cards at level 2. The refused requests must not have raised any, which leaves the
    // three accepted ones.
    for (const Json& card : game["card"].elements())
        raised += card["level"].toInt() == 2 ? 1 : 0;
    EXPECT_EQ(raised, 3);
}

TEST_F(ServerDungeon, KeepsOneRunWhoseEndClearsItAndPaysTheDaysPrizeOnce) {
    const Json information = player.ask(api::k_getdungeoninfo);
    for (const char* key : {"complete", "isprize", "open_card", "start_day", "nian", "nianloot", "difficult"})
        EXPECT_TRUE(information.has(key)) << key;
    // Sent with send() because having no run is not an error: the status differs from 1, yet no
    // error number is given.
    const Json none = player.send(api::k_getrecord);
    EXPECT_NE(none["status"].toInt(), 1);
    EXPECT_FALSE(none.has("errno"));

    // A key that the server does not know is dropped, a number comes back as text, and "hero",
    // which was not sent, reads as empty.
    player.ask(api::k_keeprecord, {{"coin", 777}, {"stop_wave", 4}, {"unknown", 1}});
    const Json run = player.ask(api::k_getrecord);
    EXPECT_EQ(run["coin"].text(), "777");
    EXPECT_EQ(run["hero"].text(), "");
    EXPECT_FALSE(run.has("unknown"));
    EXPECT_EQ(player.ask(api::k_getdungeoninfo)["complete"].toInt(), 1);

    const RequestPairs result = {{"fighttype", 40}, {"gold", 500}, {"diamond", 0}, {"lost_page", 0}, {"ress", ""}};
    const int before = player.loadGame()["gold"].toInt();
    // The same result is sent twice on purpose. The 500 gold must be paid once, and the run must
    // be gone afterwards.
    player.ask(api::s_pass, result);
    player.ask(api::s_pass, result);
    EXPECT_EQ(player.loadGame()["gold"].toInt(), before + 500);
    EXPECT_NE(player.send(api::k_getrecord)["status"].toInt(), 1);
    EXPECT_EQ(player.ask(api::k_getdungeoninfo)["isprize"].toInt(), 1);
}

} // namespace
