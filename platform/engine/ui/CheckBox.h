#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Sprite;

/// A box that a tap ticks and unticks. Its natural size is that of the box's picture.
class CheckBox : public Widget {
public:
    using ChangeHandler = std::function<void(CheckBox* sender, bool selected)>;

    explicit CheckBox(const std::string& box = {}, const std::string& tick = {});

    void loadBoxTexture(const std::string& picture);
    /// The tick is drawn over the box while it is selected.
    void loadTickTexture(const std::string& picture);
    bool isSelected() const;
    /// Does not call the handler.
    void setSelected(bool selected);

    /// Hears the changes that the player makes. A member handler ends with its target.
    void setChangeHandler(ChangeHandler handler) { changeHandler = std::move(handler); }
    template <class Target, class Member>
    void setChangeHandler(Target* target, Member member) {
        setChangeHandler([target = Weak<Target>{target}, member](CheckBox* sender, bool selected) {
            if (target)
                (target.get()->*member)(sender, selected);
        });
    }

    Size getNaturalSize() const override;
    std::string pictureName() const override;

protected:
    Widget* createCloneInstance() const override { return make<CheckBox>(); }
    void copySpecialProperties(const Widget& source) override;
    void onSizeChanged() override;
    void onClicked() override;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override { onPressStateChangedToNormal(); }
    void onPressStateChangedToDisabled() override;

private:
    Strong<Sprite> boxSprite;
    Strong<Sprite> tickSprite;
    ChangeHandler changeHandler;
};

} // namespace engine
