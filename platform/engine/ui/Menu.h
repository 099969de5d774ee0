#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"

namespace engine {

/// A button for a menu. Give it its action with onClick().
class MenuItem : public Button {
public:
    explicit MenuItem(const std::string& normal = {}, const std::string& selected = {}) : Button(normal, selected) {}
    /// An item that is only a white text.
    static MenuItem* withText(const std::string& text, const std::string& fontName = {}, float fontSize = 32);

protected:
    Widget* createCloneInstance() const override { return make<MenuItem>(); }
};

/// A group of items placed around the menu's position, which at first is the centre of the screen.
///
///     auto* menu = make<Menu>(std::vector{cancel, confirm});
///     menu->alignItemsHorizontally(80);
class Menu : public Layer {
public:
    explicit Menu(const std::vector<MenuItem*>& items = {});
    explicit Menu(MenuItem* item) : Menu(std::vector{item}) {}

    /// Puts the items in a row or a column centred on the menu's position, with a gap between them.
    void alignItemsHorizontally(float gap);
    void alignItemsVertically(float gap);
    /// Enables or disables all items.
    void setEnabled(bool enabled);
};

} // namespace engine
