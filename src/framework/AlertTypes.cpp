// What each type of alert is built of.

#include "framework/AlertView.h"

#include "app/VU5Global.h"
#include "app/ids/TechIds.h"
#include "framework/Labels.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/tech/VU5TechInfo.h"
#include "util/CsvTools.h"

namespace {

using enum AlertPanelType;

constexpr int KeyWarningText = 1529;
constexpr int SkillsResetText = 1530;
constexpr int BooksReturnedText = 1531;

constexpr Color Brown{90, 60, 10};
constexpr float TextWidth = 350;
constexpr float CentreX = 250;
constexpr Point TopLeft{0, 1};
constexpr Point TopCentre{0.5f, 1};

// The anchor is the text's top left corner, so y is its upper edge and longer text grows
// downwards.
constexpr LabelStyle brownText(float y) {
    return {.color = Brown, .width = TextWidth, .anchor = TopLeft, .position = {90, y}};
}

// Body text stands on the alert's paper, so it is dark and needs no outline.
constexpr LabelStyle centredLine(float y, Color color = Brown, Color outline = Color::Clear) {
    return {.color = color, .outline = outline, .anchor = TopCentre, .position = {CentreX, y}};
}

struct MessageLook {
    AlertPanelType type;
    LabelStyle description;
    /// Picture names without ".png"; null keeps the layout's buttons, or the caller's title.
    const char* confirmPicture = nullptr;
    // Must be given whenever confirmPicture is: buildMessage tests only that one and then dresses
    // both buttons.
    const char* closePicture = nullptr;
    const char* title = nullptr;
};

// Reward has no row, as it is built from a layout of its own. Any other type needs one, or
// initWithAlertType builds nothing.
constexpr MessageLook messageLooks[] = {
    {Network, brownText(330)},
    {Message, brownText(330)},
    {Note, brownText(330)},
    {BagFull, brownText(325), "continueBtn", "cleanBagBtn"},
    {OkCancel, brownText(325), "awOkBtn", "awCanecelBtn"},
    {Buy, {.color = Brown, .width = TextWidth, .anchor = TopLeft, .position = {100, 300}}, "buyBtn", "cancel"},
    {Unlock, brownText(325), "confirm", "cancel"},
    {ClearSkills, centredLine(325), "confirm", "cancel", "cleanSkillTitle"},
    {ArtisanKey,
     {.color = Brown,
      .width = TextWidth,
      .align = TextHAlignment::Center,
      .anchor = TopCentre,
      .position = {CentreX, 325}},
     "confirm",
     "cancel",
     "inventorKeyTitle"},
};

const MessageLook* lookOf(AlertPanelType type) {
    const auto found = std::ranges::find(messageLooks, type, &MessageLook::type);
    return found == std::end(messageLooks) ? nullptr : found;
}

// The caller's font size replaces the one in the style. The style is taken by value, so the table
// row it came from stays unchanged.
Label* addLabel(Node* background, const std::string& text, int fontSize, LabelStyle style) {
    style.size = static_cast<float>(fontSize);
    return makeLabel(text, style, background);
}

void dressButton(Button* button, const std::string& picture) {
    button->setTitleText("");
    // For "buyBtn" this loads buyBtn.png and buyBtnSelect.png, so a new picture name needs both
    // files.
    button->loadTextures(picture + ".png", picture + "Select.png");
    button->useNaturalSize();
}

void addCost(Node* background, int cost, const char* currencyIcon, int fontSize, const LabelStyle& style) {
    const Label* number = addLabel(background, std::to_string(cost), fontSize, style);
    auto* icon = make<Sprite>(currencyIcon);
    icon->setScale(0.5f);
    // Follows the width of the number, so more digits push the icon to the right: a number 40 wide
    // at {378, 325} puts it at {438, 312}.
    icon->setPosition(style.position + Point{number->getContentSize().width + 20, -13});
    background->addChild(icon);
}

void addClearSkillsLines(Node* background, int fontSize) {
    addCost(background, VU5TowerInfo::getTowerClearSkillCost(), "TopUIDiamond.png", fontSize,
            {.color = {226, 255, 255}, .outline = {5, 52, 104}, .anchor = TopLeft, .position = {378, 325}});
    addLabel(background, allText(SkillsResetText), fontSize, centredLine(280));
    addLabel(background, allText(BooksReturnedText), fontSize, centredLine(235));
}

void addArtisanKeyLines(Node* background, int fontSize) {
    const VU5TechModel* key = techInfo().getTechModel(tech::ArtisanKey);
    // An unknown key, or one without costs, shows 0 instead of reading from an empty list.
    addCost(background, key && !key->costList.empty() ? key->costList.front() : 0, "techPoint.png", fontSize,
            {.color = {148, 255, 168}, .outline = {18, 62, 2}, .anchor = TopLeft, .position = {288, 295}});
    addLabel(background, allText(KeyWarningText), fontSize, centredLine(165, {255, 170, 148}, {100, 27, 4}));
}

} // namespace

void AlertView::initWithAlertType(AlertPanelType alertType, const std::string& title, int fontSize) {
    type = alertType;
    // Returning here leaves background unset, which makes setAlertInfo do nothing. The check also
    // protects buildMessage, which dereferences the result of lookOf untested.
    if (type != Reward && !lookOf(type))
        return;

    ui.load(type == Reward ? "AlertRewardWindow.csb" : GameConfig::_alertCSB, this);
    background = ui.image("panel/bg");
    confirmButton = ui.button("yesBtn");
    closeButton = ui.button("noButton");
    // Both start hidden, and setAlertInfo shows those asked for. The positions set in layout count
    // from this anchor, the lower left corner.
    for (Button* button : {confirmButton.get(), closeButton.get()}) {
        button->setAnchorPoint({0, 0});
        button->setVisible(false);
    }

    // Rewards get no description label, so setAlertInfo only deals with their buttons and setDes
    // does nothing.
    if (type == Reward) {
        ui.setVisible("itemBg", true);
        isShowStone(false);
    } else {
        buildMessage(title, fontSize);
    }
}

void AlertView::buildMessage(const std::string& title, int fontSize) {
    const MessageLook& look = *lookOf(type);
    // A title fixed by the row wins over the caller's; with neither, the title image is hidden.
    const std::string titlePicture = look.title ? look.title : title;
    ui.setVisible("titleImage", !titlePicture.empty());
    if (!titlePicture.empty())
        ui.setImage("titleImage", titlePicture + ".png");

    // Starts empty and is filled by setAlertInfo. The label is kept because setDes measures from
    // it.
    description = addLabel(background, "", fontSize, look.description);
    if (look.confirmPicture) {
        dressButton(confirmButton, look.confirmPicture);
        dressButton(closeButton, look.closePicture);
    }
    if (type == ClearSkills)
        addClearSkillsLines(background, fontSize);
    else if (type == ArtisanKey)
        addArtisanKeyLines(background, fontSize);
}

// Places the second text 20 below the lower edge of the first, so the first must already have its
// text from setAlertInfo. With its top at 325 and a height of 40, the new text starts at 325 - 40
// - 20 = 265.
void AlertView::setDes(const std::string& text, int fontSize) {
    if (description)
        addLabel(background, text, fontSize,
                 brownText(description->getPositionY() - description->getContentSize().height - 20));
}

void AlertView::loadTextureRewardImg(const std::string& picture) {
    ui.setImage("icon", picture);
}

void AlertView::setTitleRewardImg(const std::string& title, const std::string& amount,
                                  const std::string& resourceName) {
    ui.setText("title", title);
    ui.setText("icon/num", amount);
    ui.setText("resName", resourceName);
}

void AlertView::isShowStone(bool show) {
    ui.setVisible("stone", show);
}
