/*
 * Takes over a button of a layout and adds a toggled state, tints and a limit on touches to the
 * engine's button. initByUI copies the properties, corrects the font, moves the children over and
 * only then takes the old button's place. setToggle and the handler of the press state share the
 * toggled flag, which holds back the return to the normal look.
 */
#include "framework/widgets/BaseButton.h"

#include "app/GameConfig.h"
#include "framework/widgets/Placeholder.h"

namespace {

constexpr Color ToggledTint{200, 200, 200};

} // namespace

BaseButton::BaseButton() {
    setTitleFontSize(GameConfig::FONT_SIZE_M);
    setTitleFontName(GameConfig::SYSTEM_FONT_NAME);
}

BaseButton* BaseButton::replacing(Widget* layoutButton) {
    auto* button = make<BaseButton>();
    button->initByUI(layoutButton);
    return button;
}

bool BaseButton::initByUI(Widget* layoutButton) {
    if (!layoutButton)
        return false;
    copyProperties(*layoutButton);
    if (getTitleFontSize() < GameConfig::FONT_SIZE_XS)
        setTitleFontSize(GameConfig::FONT_SIZE_M);
    // Set again after the copy, so that the layout's font does not replace the game's.
    setTitleFontName(GameConfig::SYSTEM_FONT_NAME);
    setTouchEnabled(true);
    for (Node* child : layoutButton->getChildren())
        addChild(child);
    replacePlaceholder(*layoutButton, *this);
    return true;
}

void BaseButton::setTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    if (pressed.empty())
        loadTextures(normal, normal, normal);
    else
        loadTextures(normal, pressed, disabled.empty() ? normal : disabled);
}

void BaseButton::SetButtonTextures(const std::string& prefix, TextureSet set) {
    const std::string normal = prefix + "Normal.png";
    switch (set) {
    case TextureSet::Normal: setTextures(normal); break;
    case TextureSet::NormalAndPressed: setTextures(normal, prefix + "Pressed.png"); break;
    case TextureSet::All: setTextures(normal, prefix + "Pressed.png", prefix + "Disabled.png"); break;
    }
}

void BaseButton::setToggle(bool on, bool fromHighlight) {
    if (on == toggled)
        return;
    // Here `on` only decides whether anything happens: setToggle(true, true) on an untoggled
    // button without highlight leaves it untoggled.
    toggled = fromHighlight ? isHighlighted() : on;
    if (fromHighlight)
        return;
    setColor(on ? ToggledTint : Color::White);
    setTouchEnabled(!on);
}

void BaseButton::SetColorDark(bool dark) {
    const int red = getColor().r;
    // Only red is read, so a coloured tint turns grey. 200 darkens to 160 and lightens to 200
    // again, while 240 would lighten to 300 and stops at 255.
    const int grey = dark ? red * 4 / 5 : std::min(red * 5 / 4, 255);
    setColor({grey, grey, grey});
}

void BaseButton::setShadowEnable(bool on, Color color, Point offset) {
    if (on)
        getTitleLabel()->enableShadow(color, offset);
    else
        getTitleLabel()->disableEffect();
}

bool BaseButton::onTouchBegan(const Touch& touch) {
    // A paused game stays in one step, and its buttons must go on working.
    const std::uint64_t step = scheduler().steps();
    // The step is noted even when the touch is refused. An empty lockedStep equals no number, so
    // the very first touch passes this check.
    if (std::exchange(lockedStep, step) == step && !director().isPaused())
        return false;
    return Button::onTouchBegan(touch);
}

void BaseButton::copySpecialProperties(const Widget& source) {
    Button::copySpecialProperties(source);
    if (const auto* other = dynamic_cast<const BaseButton*>(&source)) {
        toggled = other->toggled;
        // A clone made in the step of its source's touch therefore takes no touch until the next
        // step, unless the game is paused.
        lockedStep = other->lockedStep;
    }
}

void BaseButton::onPressStateChangedToNormal() {
    if (!toggled)
        Button::onPressStateChangedToNormal();
}
