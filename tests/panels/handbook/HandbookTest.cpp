/*
 * Goes through the handbook with scripted taps: every entry of its tabs, the secrecy of unmet
 * monsters, and the raising of cards. A Veteran with a given number of cleared stages stands in
 * the camp first.
 */
#include "app/ids/ItemIds.h"
#include "framework/ShowWindowNotificationData.h"
#include "panels/handbook/VU5LibraryLayer.h"
#include "support/Veteran.h"

namespace {

TEST(Handbook, DescribesEveryEntryOfEveryTab) {
    Veteran game{chapters::Count * chapters::StagesEach};
    game.enterCamp();
    ASSERT_TRUE(game.run("tap libruaryIcon\n wait 0.5"));
    // The number of pages is fixed here for each tab, and nextPage must still take a tap on the
    // last one.
    for (const auto& [tab, grid, pages] :
         {std::tuple{"monster", "heads", 16}, {"legend", "equips", 6}, {"god", "equips", 2}, {"tips", "tips", 6}}) {
        ASSERT_TRUE(game.run(fmt::format("tap {}Tab", tab)));
        for (int page = 0; page < pages; ++page) {
            // A failed tap is what ends the loop: the page has no cell of that number. The tap on
            // the picture panel goes unchecked, as an entry need not open one.
            for (int cell = 1; game.run(fmt::format("tap {}/cell{}", grid, cell)); ++cell) {
                game.run("tap tipPicturePanel");
            }
            ASSERT_TRUE(game.run("tap nextPage"));
        }
    }
}

TEST(Handbook, KeepsAMonsterSecretUntilItHasBeenMet) {
    Veteran game{1};
    game.enterCamp();
    ASSERT_TRUE(game.run(
        "tap libruaryIcon\n wait 0.5\n tap heads/cell9\n expect hidden intro\n tap heads/cell1\n expect visible intro"));
}

TEST(Handbook, RaisesACardForGoldAndPages) {
    Veteran game{12, [](server::Ledger& ledger) { ledger.grant({{item::Gold, 10000}, {item::LostPage, 30}}); }};
    game.enterCamp();
    openPanel(make<VU5LibraryLayer>(VU5LibraryLayer::Mode::Cards), PanelHost::Camp);
    ASSERT_TRUE(game.run(R"(
        wait 0.5
        tap cards/cell1
        tap upgradeButton
        tap upgradePanel/confirm
        wait 0.5
        expect hidden upgradeButton
        tap cards/cell2
        tap upgradeButton
        tap upgradePanel/confirm
        wait 0.5
        expect visible upgradePanel)"));
    // The first card took 25 of the 30 pages. The second attempt left its panel open, and after
    // the restart its level is still 1 and the 5 pages are there.
    game.restart();
    game.signIn();
    EXPECT_EQ(playerInfo().cardLevels[0], 2);
    EXPECT_EQ(playerInfo().cardLevels[1], 1);
    EXPECT_EQ(playerInfo().getPage(), 5);
}

} // namespace
