/*
 * Sets the colour mode of a node, which holds one at a time, so effects replace each other.
 */
#include "framework/GrayTool.h"

void GrayTool::apply(Node* node, ColorMode mode, bool on) {
    if (!on)
        mode = ColorMode::Normal;
    if (auto* view = dynamic_cast<ImageView*>(node))
        view->setColorMode(mode);
    else if (auto* sprite = dynamic_cast<Sprite*>(node))
        sprite->setColorMode(mode);
}
