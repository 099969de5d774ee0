/*
 * Builds the battle screen's tool bar and its two yes/no questions, one for reviving and one for
 * leaving the fight. initTool works out how many of each tool may be used, then makes the toggle,
 * the hidden row of tool buttons and their hidden count labels, and last decides whether this
 * battle shows the toggle at all. Clicks go straight to members of the battle layer through method
 * pointers. Both questions come from one shared panel builder, start hidden and are kept in
 * members so that they can be shown later.
 */
#include "battle/VU5BattleLayer.h"

#include "app/ids/ItemIds.h"
#include "app/ids/TechIds.h"
#include "framework/Labels.h"
#include "framework/NodeIndex.h"
#include "model/player/VU5BagInfo.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "model/tech/VU5TechInfo.h"
#include "util/CsvTools.h"

namespace {

using Handler = void (VU5BattleLayer::*)();

constexpr int ReviveQuestionText = 370;
constexpr int EndBossQuestionText = 1431;
constexpr int EndQuestionText = 1434;

constexpr int ToolChestSecret = 5;

constexpr Point TogglePlace{1100, 60};
constexpr Point RowPlace{700, 60};
constexpr float ToolPitch = 90;
constexpr int BackOrder = 4;
constexpr int ButtonOrder = 5;
constexpr int CountOrder = 6;

// Indexed by tool number, so the order has to agree with the tool constants, the item ids and the
// numbered button pictures.
constexpr Handler toolHandlers[tool::Count] = {
    &VU5BattleLayer::useTool1, &VU5BattleLayer::useTool2, &VU5BattleLayer::useTool3, &VU5BattleLayer::useTool4,
    &VU5BattleLayer::useTool5, &VU5BattleLayer::useTool6, &VU5BattleLayer::useTool7,
};

MenuItem* makeButton(VU5BattleLayer& battle, const std::string& normal, const std::string& pressed, Handler handler) {
    auto* button = make<MenuItem>(normal, pressed);
    button->onClick(&battle, handler);
    return button;
}

// ButtonOrder puts the row above the backs and below the count labels when the parent is the root
// widget; on a question panel it ranks among that panel's own children.
Menu* addRow(Node* parent, const std::vector<MenuItem*>& buttons, Point place, float gap) {
    auto* row = make<Menu>(buttons);
    row->alignItemsHorizontally(gap);
    row->setPosition(place);
    parent->addChild(row, ButtonOrder);
    return row;
}

Sprite* addBack(VU5BattleLayer& battle, const char* picture, Point place) {
    auto* back = make<Sprite>(picture);
    back->setPosition(place);
    battle.rootWidget->addChild(back, BackOrder);
    return back;
}

/// One of each item may be taken from the bag; research allows a second gold scroll and a second revive.
int allowanceOf(int index) {
    const bool second = (index == tool::Gold && techInfo().isLearnt(tech::ExtraGoldScroll)) ||
                        (index == tool::Revive && techInfo().isLearnt(tech::ExtraReviveGlyph));
    // The item ids must run on from GoldScroll in tool order. With three gold scrolls in the bag
    // the result is 1, or 2 once the research is learnt; an empty bag gives 0.
    return std::clamp(bagInfo().getGoodsItemNum(item::GoldScroll + index), 0, second ? 2 : 1);
}

// Reads toolBagCounts, so the count for this index has to be stored before the call.
void addCountLabel(VU5BattleLayer& battle, int index) {
    Layout* label = loadLayout("outLine.csb");
    Text* text = NodeIndex{label}.text("text");
    text->setFontSize(20);
    text->setString(fmt::format("x{}", battle.toolBagCounts[index]));
    // The pitch is fixed and not taken from the buttons: index 0 lands at x 700 - 277 = 423 and
    // index 6 at 963. A change to button scale or row gap needs a matching change here.
    label->setPosition(RowPlace + Point{ToolPitch * static_cast<float>(index) - 277, -50});
    label->setVisible(false);
    battle.rootWidget->addChild(label, CountOrder);
    battle.toolNumberLabels.add(label);
}

bool allowsTools(const VU5BattleLayer& battle) {
    if (battle.isAutoFight() || isOneOf(battle.mode, battleMode::Dungeon, battleMode::WorldBoss))
        return false;
    const bool introduced = chapterInfo().getEachChapterPassNumber(difficulties::Normal, chapters::Bandits) > 6 ||
                            playerInfo().getSecret(ToolChestSecret);
    const bool firstStages = battle.stage <= 6 && battle.isStage(chapters::Bandits, battle.stage, difficulties::Normal);
    // A player who has not met the tools yet still gets them outside the first six normal stages
    // and Endless, for example on stage 7.
    return introduced || !(firstStages || battle.mode == battleMode::Endless);
}

// The panel comes back without a parent or a position; the caller has to place it and add it.
Sprite* makeQuestion(VU5BattleLayer& battle, int textRow, float textY, Handler cancel, Handler confirm) {
    auto* panel = make<Sprite>("comfinPanel.png");
    const float middle = panel->getContentSize().width / 2;
    makeLabel(allText(textRow),
              {.size = 25,
               .outline = Color::Black,
               .width = 400,
               .align = TextHAlignment::Center,
               .position = {middle, textY}},
              panel);
    addRow(panel,
           {makeButton(battle, "cancel.png", "cancelSelect.png", cancel),
            makeButton(battle, "confirm.png", "confirmSelect.png", confirm)},
           {middle, 90}, 80);
    return panel;
}

} // namespace

void VU5BattleLayer::initTool() {
    toolToggleButton = makeButton(*this, "toolButton.png", "toolButton.png", &VU5BattleLayer::clickTool);
    toolToggleMenu = addRow(rootWidget, {toolToggleButton}, TogglePlace, 0);
    toolBarClosedBg = addBack(*this, "toolBg1.png", TogglePlace);
    toolBarOpenBg = addBack(*this, "toolBg2.png", {1136, TogglePlace.y});
    // Anchored at the middle of its right edge, so the open back stretches leftwards from x 1136.
    toolBarOpenBg->setAnchorPoint({1, 0.5f});
    toolBarOpenBg->setVisible(false);

    std::vector<MenuItem*> buttons;
    for (int index = 0; index < tool::Count; ++index) {
        const std::string picture = fmt::format("tool{}.png", index + 1);
        buttons.push_back(makeButton(*this, picture, picture, toolHandlers[index]));
        buttons.back()->setScale(0.7f);
        // Must come before addCountLabel, which prints this number.
        toolBagCounts[index] = allowanceOf(index);
        addCountLabel(*this, index);
    }
    toolButtons.addAll(buttons);
    toolItemMenu = addRow(rootWidget, buttons, RowPlace, 20);
    toolItemMenu->setVisible(false);

    // Needs the counts filled by the loop above; without a revive in the bag rebornChances stays
    // as it was, whatever has been learnt.
    if (toolBagCounts[tool::Revive] > 0 && techInfo().isLearnt(tech::ExtraReviveGlyph))
        rebornChances = 2;
    // The bar is built even where tools are barred, and just the toggle and its closed back are
    // hidden, so the members set here exist either way.
    const bool allowed = allowsTools(*this);
    toolToggleMenu->setVisible(allowed);
    toolBarClosedBg->setVisible(allowed);
}

void VU5BattleLayer::initRebornLayer() {
    Sprite* panel =
        makeQuestion(*this, ReviveQuestionText, 335, &VU5BattleLayer::rebornCancel, &VU5BattleLayer::rebornConfirm);
    auto* glyph = make<Sprite>("tool7.png");
    glyph->setPosition(panel->getContentSize().centre());
    panel->addChild(glyph);

    auto* backdrop = make<Layout>(winSize());
    backdrop->setBackgroundColor({0, 0, 0, 180});
    backdrop->setModal(true);
    backdrop->setAnchorPoint(CentreAnchor);
    backdrop->setPosition(getContentSize().centre());
    backdrop->setVisible(false);
    panel->setPosition({568, 320});
    backdrop->addChild(panel);
    addChild(backdrop);
    // The backdrop is kept, not the panel: the question is its child and appears and vanishes with
    // it.
    rebornLayer = backdrop;
}

void VU5BattleLayer::initEndLayer() {
    // The mode must be set before this runs, since the wording is fixed here once.
    const int question = mode == battleMode::WorldBoss ? EndBossQuestionText : EndQuestionText;
    endLayer = makeQuestion(*this, question, 270, &VU5BattleLayer::endCancel, &VU5BattleLayer::endConfirm);
    endLayer->setPosition(getContentSize().centre());
    endLayer->setVisible(false);
    addChild(endLayer);
}
