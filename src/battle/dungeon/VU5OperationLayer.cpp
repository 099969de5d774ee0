/*
 * Runs the choices of a dungeon battle as one panel that is refilled for each step. A step clears
 * the panel through beginView and lays out its options; a tap stores a choice in picked, and the
 * confirm button hands that choice to the handler for the current mode. Roles are offered until
 * each prepared offer has been answered, then the opening hand is dealt. A wave card may lead on
 * to an event, whose outcome is rolled when an option is tapped but applied only on confirming.
 * Card and event steps both end by saving the run, adding the wave tag and closing.
 */
#include "battle/dungeon/VU5OperationLayer.h"

#include "app/VU5Global.h"
#include "battle/VU5BattleLayer.h"
#include "battle/dungeon/Dungeon.h"
#include "battle/unit/VU5UnitLayer.h"
#include "card/QDCard.h"
#include "card/QDCardLayer.h"
#include "card/QDEventModel.h"
#include "framework/Labels.h"
#include "model/roster/VU5TowerInfo.h"
#include "scenes/guide/VU5GuideEngine.h"
#include "scenes/guide/VU5GuideEngineManager.h"
#include "tables/data/Lookup.h"
#include "util/CsvTools.h"
#include "util/VU5Dice.h"
#include "util/VU5Sound.h"

namespace {

constexpr int TakeCardText = 1536;
constexpr int TakeRoleText = 1538;
constexpr int TakeLeaderText = 1539;
constexpr int EventHintText = 1540;

constexpr int RolesPicture = 20;
constexpr int EventsPicture = 22;

constexpr int OpeningHand = 5;
constexpr int EventChance = 40;
constexpr Color Brown{141, 79, 40};

/// True if the lesson was still to be given.
bool teachOnce(VU5BattleLayer& battle, const char* setting, int picture) {
    // claimOnce is the gate: when it refuses, no lesson is shown and the caller learns that from
    // the result.
    if (!battle.claimOnce(setting))
        return false;
    VU5GuideEngine::getInstance()->teachBegin(lesson::TipPicture);
    guide().showTipPic(picture, &battle, 0.5f);
    return true;
}

/// The middle of one of one to three options.
float optionX(int place, int count) {
    // The row is centred on 360: one option stands at 360, two at 200 and 520, three at 120, 360
    // and 600.
    const float pitch = count == 2 ? 320 : 240;
    return 360 + pitch * (static_cast<float>(place) - static_cast<float>(count - 1) / 2);
}

} // namespace

VU5OperationLayer::VU5OperationLayer() : Layout{winSize()} {
    ui.load("dungeonChoice.csb", this);
    ui.onTap("confirmButton", this, &VU5OperationLayer::chooseConfirmEvent);
    setVisible(false);
}

void VU5OperationLayer::close() {
    setVisible(false);
    chooseMode = ChooseMode::Closed;
}

void VU5OperationLayer::beginView(ChooseMode mode, const char* picture, const std::string& caption) {
    chooseMode = mode;
    // Without this reset, a choice from the previous step could be confirmed in the new one, where
    // the number means something else.
    picked.reset();
    shownCards.clear();
    ui.node("offer")->removeAllChildren();
    ui.setImage("root", picture);
    ui.setText("caption", caption);
    ui.setVisible("titleFrame", !caption.empty());
    ui.setVisible("chooseBox", false);
    ui.setVisible("confirmButton", true);
    // The button is only dimmed here. A tap still reaches chooseConfirmEvent, which ignores it
    // while nothing is picked.
    ui.button("confirmButton")->setBright(false);
    ui.setText("hint", "");
    ui.setText("eventText", "");
    currentBattle()->hideCardArrow();
}

void VU5OperationLayer::updateChooseRoles() {
    const VU5BattleLayer& battle = *currentBattle();
    // With no tower unlocked yet this is the choice of the leader, which has its own caption and
    // shows descriptions.
    const bool leads = battle.unlockedTowers.empty();
    beginView(ChooseMode::Roles, "dungeonRoleBg.png", allText(leads ? TakeLeaderText : TakeRoleText));
    setVisible(true);
    // The number of towers already taken is the index of the next offer, so there must be an offer
    // left; takeRole checks this before coming back. The figures stand at 140, 370 and 600.
    for (float x = 140; const int type : battle.roleChoices[battle.unlockedTowers.size()]) {
        addRole(type, {x, leads ? 210.f : 180.f}, leads);
        x += 230;
    }
}

void VU5OperationLayer::addRole(int type, Point place, bool leads) {
    Node* offer = ui.node("offer");
    VU5UnitLayer* figure = VU5UnitLayer::createForDisplay(type);
    figure->setPosition(place);
    offer->addChild(figure);
    figure->idleAnimate();
    makeLabel(figure->model.name,
              {.size = 20, .outline = Color::Black, .anchor = {0.5f, 1}, .position = place + Point{0, -3}}, offer);
    if (leads)
        makeLabel(VU5TowerInfo::getCharacterDes(type),
                  {.size = 16, .color = Brown, .width = 190, .anchor = {0.5f, 1}, .position = place + Point{0, -35}},
                  offer);

    constexpr Size Column{210, 230};
    // A separate layout over the figure and its texts takes the tap, so the whole column reacts
    // and not just the figure.
    auto* target = make<Layout>(Column);
    target->setName(fmt::format("role{}", type));
    target->setAnchorPoint(CentreAnchor);
    target->setPosition({place.x, 200});
    target->onClick([=, this] { pick(type, target->getPosition(), Column); });
    offer->addChild(target);
}

void VU5OperationLayer::updateChooseCards() {
    beginView(ChooseMode::WaveCard, "dungeonCardBg.png", allText(TakeCardText));
    for (const float x : {150.f, 360.f, 570.f}) {
        // The list holds the card because the tap callback below keeps only a plain pointer to it.
        // beginView clears the list and the faces together.
        QDCard* card = shownCards.emplace_back(make<QDCard>(currentBattle()->getRandCardIndex()));
        QDCardLayer* face = card->createLayer();
        face->setName(fmt::format("offeredCard{}", shownCards.size()));
        face->showCard(card, {x, 185}, 0.9f);
        face->onClick([=, this] {
            const Size size = face->getBoundingBox().size;
            pick(card->getCardIndex(), face->getPosition(), {size.width * 1.2f, size.height * 1.15f});
        });
        ui.node("offer")->addChild(face);
    }
}

void VU5OperationLayer::updateEvents() {
    const VU5BattleLayer& battle = *currentBattle();
    const std::vector<const QDEventModel*> events = battle.getEvents();
    // The draw needs at least one event, which takeCard makes sure of before calling.
    currentEvent = events[VU5Dice::below(static_cast<int>(events.size()))];
    beginView(ChooseMode::Event, "dungeonEventBg.png", currentEvent->eventTitle);
    ui.setVisible("confirmButton", false);
    ui.setText("hint", allText(EventHintText));
    ui.setText("eventText", currentEvent->eventDescription);

    const std::vector<int> options = battle.getRealEventOptions(currentEvent->eventId);
    // The option is an index into the event's texts, while place only counts positions. Options 0
    // and 2 thus stand at 200 and 520 but keep their own texts and numbers.
    for (int place = 0; const int option : options) {
        const Point spot{optionX(place++, static_cast<int>(options.size())), 110};
        makeLabel(currentEvent->optionTexts[option], {.size = 18, .color = Brown, .position = spot}, ui.node("offer"));
        auto* button = make<Button>("chooseOptionBtn.png", "chooseOptionBtnSelect.png");
        button->setName(fmt::format("option{}", option));
        button->setPosition(spot + Point{0, -50});
        button->onClick([=, this] { answer(option); });
        ui.node("offer")->addChild(button);
    }
}

void VU5OperationLayer::pick(int choice, Point place, Size box) {
    VU5Sound::playOtherEffect(sound::Button);
    picked = choice;
    ui.button("confirmButton")->setBright(true);
    Node* highlight = ui.node("chooseBox");
    highlight->setContentSize(box);
    highlight->setPosition(place);
    highlight->setVisible(true);
}

void VU5OperationLayer::answer(int option) {
    VU5Sound::playOtherEffect(sound::Button);
    // The outcome is rolled once and stored, so the text shown now and the effect applied by
    // resolveEvent match.
    eventSucceeded = currentBattle()->processEventRate(currentEvent);
    // This takes the option buttons away, so the event can't be answered twice. It also clears the
    // pick, which is why picked is set further down.
    beginView(ChooseMode::Event, "dungeonEventBg.png", "");
    if (const std::string* text =
            rowAt(eventSucceeded ? currentEvent->successTexts : currentEvent->failureTexts, option))
        ui.setText("eventText", *text);
    picked = option;
    ui.button("confirmButton")->setBright(true);
}

void VU5OperationLayer::chooseConfirmEvent() {
    // The pick is taken out before it is handled, so a second tap on the button finds nothing to
    // confirm.
    const std::optional<int> choice = std::exchange(picked, {});
    if (!choice)
        return;
    if (chooseMode == ChooseMode::Roles)
        takeRole(*choice);
    else if (chooseMode == ChooseMode::WaveCard)
        takeCard(*choice);
    else if (chooseMode == ChooseMode::Event)
        resolveEvent(*choice);
}

void VU5OperationLayer::takeRole(int type) {
    VU5BattleLayer& battle = *currentBattle();
    // This must be tested before the type is added, since the first tower is the leader.
    if (battle.unlockedTowers.empty())
        battle.ownSide->dungeonLeadType = type;
    battle.unlockedTowers.push_back(type);
    if (battle.unlockedTowers.size() < battle.roleChoices.size())
        return updateChooseRoles();

    // At most five cards are dealt, from the back of the queue; a shorter queue just gives fewer.
    for (int dealt = 0; dealt < OpeningHand && !battle.cardQueue.empty(); ++dealt) {
        battle.drawCards(battle.cardQueue.back());
        battle.cardQueue.pop_back();
    }
    close();
    battle.cleanAllWaveTag();
    battle.addWaveTag();
    if (battle.ownSide->dungeonLeadType == unit::Druid) {
        battle.initLeadDruidFields();
        battle.druidActivateTreesForDungeon();
    }
    if (teachOnce(battle, "guideDungeontower", RolesPicture))
        VU5GuideEngine::getInstance()->dungeonChoiceTip = true;
}

void VU5OperationLayer::takeCard(int cardIndex) {
    VU5BattleLayer& battle = *currentBattle();
    battle.drawCards(cardIndex);
    // The second test also covers updateEvents, which draws from the same list.
    if (!VU5Dice::dice100(EventChance) || battle.getEvents().empty())
        return goOnFighting();
    // The event is laid out while the panel is hidden and shown after a delay of 2, when the
    // effect of 1.5 has had its time.
    setVisible(false);
    updateEvents();
    battle.showDungeonEventEffect(1.5f);
    runAction(act::sequence(act::delay(2), act::show()));
}

void VU5OperationLayer::resolveEvent(int option) {
    currentBattle()->eventLogic(currentEvent->eventId, option, eventSucceeded);
    goOnFighting();
    teachOnce(*currentBattle(), "guideDungeonevent", EventsPicture);
}

void VU5OperationLayer::goOnFighting() {
    // The save is sent after the card or event has taken effect, so the record already holds its
    // result.
    currentBattle()->HTTP_SEND_DungeonSave();
    currentBattle()->addWaveTag();
    close();
}
