#pragma once

#include "app/Engine.h"

/// The game's button. It takes over a button of a layout, has the game's title font, and accepts at most one touch in
/// a step.
class BaseButton : public Button {
public:
    /// Which pictures of a set a button has; the others are the normal one.
    enum class TextureSet { Normal = 1, NormalAndPressed, All };

    BaseButton();
    /// A button that has taken the place of one of a layout.
    static BaseButton* replacing(Widget* layoutButton);

    /// Takes the properties, the children and the place of a button of a layout. False for null.
    bool initByUI(Widget* layoutButton);
    /// Without a pressed picture all three are the normal one; without a disabled one that is.
    virtual void setTextures(const std::string& normal, const std::string& pressed = {},
                             const std::string& disabled = {});
    /// Loads the pictures prefix + "Normal.png", "Pressed.png" and "Disabled.png".
    void SetButtonTextures(const std::string& prefix, TextureSet set);
    bool NormalTextureEqualsPressed() const { return getNormalPicture() == getPressedPicture(); }

    /// A toggled button is darker, takes no touches and keeps its pressed look. With `fromHighlight` a change only
    /// makes the state follow the highlight.
    void setToggle(bool on, bool fromHighlight = false);
    bool getToggle() const { return toggled; }
    /// Makes the button a step darker or lighter.
    void SetColorDark(bool dark);
    /// Gives the title a shadow, or takes all its effects away.
    void setShadowEnable(bool on, Color color = Color::Black, Point offset = {2, -2});

    bool onTouchBegan(const Touch& touch) override;

protected:
    Widget* createCloneInstance() const override { return make<BaseButton>(); }
    void copySpecialProperties(const Widget& source) override;
    void onPressStateChangedToNormal() override;

private:
    bool toggled = false;
    /// The step in which the last touch began.
    std::optional<std::uint64_t> lockedStep;
};
