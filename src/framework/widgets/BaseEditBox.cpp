/*
 * Puts an engine edit box inside a clipping layout that stands in for an image; the layout takes
 * the click and starts the editing, as the box itself takes no touches.
 */
#include "framework/widgets/BaseEditBox.h"

#include "app/GameConfig.h"
#include "framework/widgets/Placeholder.h"

BaseEditBox::BaseEditBox(const Widget& placeholder) : Layout(placeholder.getContentSize()) {
    const std::string picture = placeholder.pictureName();
    box = make<CustomEditBox>(getContentSize(), picture.empty() ? placeholder.getName() : picture);
    box->setFontName(GameConfig::SYSTEM_FONT_NAME);
    box->setFontSize(GameConfig::FONT_SIZE_XL);
    box->setFontColor(Color::Black);
    box->setTouchEnabled(false);
    box->setAnchorPoint({});
    addChild(box, 1);
    setClippingEnabled(true);
    onClick(this, &BaseEditBox::onEditBoxClicked);
}

BaseEditBox* BaseEditBox::create(Widget* placeholder) {
    auto* input = make<BaseEditBox>(*placeholder);
    input->setName(placeholder->getName());
    // The corner of the bounding box already allows for the placeholder's anchor, which its
    // position alone would not.
    input->setPosition(placeholder->getBoundingBox().origin);
    replacePlaceholder(*placeholder, *input);
    return input;
}
