#pragma once

#include "engine/render/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

class NineSliceSprite;
class Sprite;

/// A touchable picture with an optional title. Without a pressed picture it darkens and swells a little when pressed;
/// without a disabled one it turns grey when it is not bright. Its natural size is that of its normal picture.
class Button : public Widget {
public:
    explicit Button(const std::string& normal = {}, const std::string& pressed = {}, const std::string& disabled = {});

    /// Replaces all three pictures; an empty name is none.
    void loadTextures(const std::string& normal, const std::string& pressed = {}, const std::string& disabled = {});
    void loadTextureNormal(const std::string& picture);
    void loadTexturePressed(const std::string& picture);
    void loadTextureDisabled(const std::string& picture);
    const std::string& getNormalPicture() const { return pictures.normal; }
    const std::string& getPressedPicture() const { return pictures.pressed; }
    const std::string& getDisabledPicture() const { return pictures.disabled; }
    /// Whether a custom size keeps the pictures' borders undistorted. Off at first.
    void setScale9Enabled(bool sliced);
    void setFlippedX(bool flipped);
    /// The sprite that draws the current picture.
    Sprite* getSprite() const;

    void setTitleText(const std::string& text);
    std::string getTitleText() const { return title->getString(); }
    void setTitleFontName(const std::string& name);
    void setTitleFontSize(float size);
    float getTitleFontSize() const { return title->getFontSize(); }
    void setTitleColor(Color color) { title->setTextColor(color); }
    Label* getTitleLabel() const { return title; }

    Size getNaturalSize() const override;
    std::string visibleText() const override { return getTitleText(); }
    std::string pictureName() const override { return pictures.normal; }

protected:
    Widget* createCloneInstance() const override { return make<Button>(); }
    void copySpecialProperties(const Widget& source) override;
    void onSizeChanged() override;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;

private:
    struct Pictures {
        std::string normal;
        std::string pressed;
        std::string disabled;
    };

    void showFace(const std::string& picture, ColorMode mode, Color tint, float zoom);

    Pictures pictures;
    Size normalSize;
    Strong<NineSliceSprite> face;
    Strong<Label> title;
};

} // namespace engine
