/*
 * Builds a fresh tree of nodes from a plan that the shared LayoutLibrary keeps. For each plan,
 * build() creates the node, applies its attributes, gives it a default place and calls the
 * callback, and only then builds the children, because they are measured against the parent's
 * size. Attributes take effect in the order of the properties table, not that of the file. Unknown
 * kinds and attributes that nothing takes are reported as defects, and building goes on.
 */
#include "engine/ui/LayoutLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Singletons.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLibrary.h"
#include "engine/ui/LayoutValue.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {

namespace {

using Value = LayoutValue;

// Gives each class a maker of the same signature, so that one table can hold them.
template <class T>
Node* makeNode() {
    return make<T>();
}

constexpr std::pair<std::string_view, Node* (*)()> kinds[] = {
    {"box", makeNode<Layout>},    {"image", makeNode<ImageView>},   {"text", makeNode<Text>},
    {"button", makeNode<Button>}, {"check", makeNode<CheckBox>},    {"bar", makeNode<LoadingBar>},
    {"list", makeNode<ListView>}, {"scroll", makeNode<ScrollView>}, {"edit", makeNode<EditBox>},
    {"sprite", makeNode<Sprite>},
};

/// What an attribute does to one class of node.
struct Property {
    // T is deduced from the setter's first parameter, which works for function pointers but not
    // for lambdas; hence the plus before each lambda in the table. The cast also accepts
    // subclasses, so a row for Node fits every node.
    template <class T>
    Property(std::string_view name, void (*set)(T&, Value&))
        : name(name), apply([set](Node& node, Value& value) {
              auto* fitting = dynamic_cast<T*>(&node);
              if (fitting)
                  set(*fitting, value);
              return fitting != nullptr;
          }) {}

    // Not unique: "pic" has rows for several classes, and applyAttributes() tries them all.
    std::string_view name;
    /// False if the node is of another class.
    std::function<bool(Node&, Value&)> apply;
};

constexpr float OutlineWidth = 2;

// Takes both a Text and a button's title label. A fully transparent colour adds no outline.
void setOutline(auto& text, Color color) {
    if (color.a > 0)
        text.enableOutline(color, OutlineWidth);
}

/// In the order in which they are applied: content first, then the size, then the place.
const std::vector<Property> properties{
    {"name", +[](Node& n, Value& v) { n.setName(v.text()); }},
    {"tag", +[](Node& n, Value& v) { n.setTag(static_cast<int>(v.number())); }},

    {"pic", +[](Layout& n, Value& v) { n.setBackgroundImage(v.text()); }},
    {"fill", +[](Layout& n, Value& v) { n.setBackgroundColor(v.color()); }},
    {"clip", +[](Layout& n, Value& v) { n.setClippingEnabled(v.flag()); }},
    {"modal", +[](Layout& n, Value& v) { n.setModal(v.flag()); }},
    {"flow",
     +[](Layout& n, Value& v) {
         // The words must keep the order of the enum's values, as the choice is cast to it; the
         // same goes for the other choices in this table. The call also sets the gap back to 0, so
         // the "gap" row has to come later.
         n.setLayoutType(LayoutType(v.choice({"none", "row", "column"})));
     }},

    {"pic", +[](ImageView& n, Value& v) { n.loadTexture(v.text()); }},
    {"slice", +[](ImageView& n, Value& v) { n.setScale9Enabled(v.flag()); }},
    {"flip", +[](ImageView& n, Value& v) { n.setFlippedX(v.flag()); }},
    {"pic", +[](Sprite& n, Value& v) { n.setTexture(v.text()); }},
    {"flip", +[](Sprite& n, Value& v) { n.setFlippedX(v.flag()); }},

    {"face", +[](Text& n, Value& v) { n.setFontName(v.text()); }},
    {"font", +[](Text& n, Value& v) { n.setFontSize(v.number()); }},
    {"color", +[](Text& n, Value& v) { n.setTextColor(v.color()); }},
    {"outline", +[](Text& n, Value& v) { setOutline(n, v.color()); }},
    {"shadow", +[](Text& n, Value& v) { n.enableShadow(v.color()); }},
    {"align",
     +[](Text& n, Value& v) {
         n.setHorizontalAlignment(TextHAlignment(v.choice({"l", "c", "r"})));
     }},
    {"valign",
     +[](Text& n, Value& v) {
         n.setVerticalAlignment(TextVAlignment(v.choice({"t", "c", "b"})));
     }},
    {"text", +[](Text& n, Value& v) { n.setString(v.text()); }},

    {"pic", +[](Button& n, Value& v) { n.loadTextureNormal(v.text()); }},
    {"down", +[](Button& n, Value& v) { n.loadTexturePressed(v.text()); }},
    {"off", +[](Button& n, Value& v) { n.loadTextureDisabled(v.text()); }},
    {"slice", +[](Button& n, Value& v) { n.setScale9Enabled(v.flag()); }},
    {"flip", +[](Button& n, Value& v) { n.setFlippedX(v.flag()); }},
    {"face", +[](Button& n, Value& v) { n.setTitleFontName(v.text()); }},
    {"font", +[](Button& n, Value& v) { n.setTitleFontSize(v.number()); }},
    {"color", +[](Button& n, Value& v) { n.setTitleColor(v.color()); }},
    {"outline", +[](Button& n, Value& v) { setOutline(*n.getTitleLabel(), v.color()); }},
    {"text", +[](Button& n, Value& v) { n.setTitleText(v.text()); }},

    {"pic", +[](CheckBox& n, Value& v) { n.loadBoxTexture(v.text()); }},
    {"tick", +[](CheckBox& n, Value& v) { n.loadTickTexture(v.text()); }},
    {"on", +[](CheckBox& n, Value& v) { n.setSelected(v.flag()); }},

    {"pic", +[](LoadingBar& n, Value& v) { n.loadTexture(v.text()); }},
    {"track", +[](LoadingBar& n, Value& v) { n.loadTrackTexture(v.text()); }},
    {"percent", +[](LoadingBar& n, Value& v) { n.setPercent(v.number()); }},

    {"face", +[](EditBox& n, Value& v) { n.setFontName(v.text()); }},
    {"font", +[](EditBox& n, Value& v) { n.setFontSize(v.number()); }},
    {"color", +[](EditBox& n, Value& v) { n.setFontColor(v.color()); }},
    {"hint", +[](EditBox& n, Value& v) { n.setPlaceHolder(v.text()); }},
    {"text", +[](EditBox& n, Value& v) { n.setText(v.text()); }},

    {"size", +[](Node& n, Value& v) { n.setContentSize(v.size()); }},
    {"dir",
     +[](ScrollView& n, Value& v) {
         n.setDirection(ScrollDirection(v.choice({"v", "h", "both"})));
     }},
    {"inner", +[](ScrollView& n, Value& v) { n.setInnerContainerSize(v.size()); }},
    {"bounce", +[](ScrollView& n, Value& v) { n.setBounceEnabled(v.flag()); }},
    {"scrollbar", +[](ScrollView& n, Value& v) { n.setScrollBarEnabled(v.flag()); }},
    {"gap", +[](Layout& n, Value& v) { n.setLayoutType(n.getLayoutType(), v.number()); }},
    {"gap", +[](ListView& n, Value& v) { n.setItemsMargin(v.number()); }},
    {"centre", +[](ListView& n, Value& v) { n.setItemsCentred(v.flag()); }},

    {"anchor", +[](Node& n, Value& v) { n.setAnchorPoint(v.anchor()); }},
    {"at", +[](Node& n, Value& v) { n.setPosition(v.point()); }},
    {"z", +[](Node& n, Value& v) { n.setLocalZOrder(static_cast<int>(v.number())); }},
    {"scale", +[](Node& n, Value& v) { n.setScale(v.number()); }},
    {"rotate", +[](Node& n, Value& v) { n.setRotation(v.number()); }},
    {"tint", +[](Node& n, Value& v) { n.setColor(v.color()); }},
    {"opacity", +[](Node& n, Value& v) { n.setOpacity(static_cast<int>(v.number())); }},
    {"cascade", +[](Node& n, Value& v) { n.setCascadeOpacityEnabled(v.flag()); }},
    {"hidden", +[](Node& n, Value& v) { n.setVisible(!v.flag()); }},

    {"touch", +[](Widget& n, Value& v) { n.setTouchEnabled(v.flag()); }},
    {"swallow", +[](Widget& n, Value& v) { n.setSwallowTouches(v.flag()); }},
    {"bright", +[](Widget& n, Value& v) { n.setBright(v.flag()); }},
    {"lit", +[](Widget& n, Value& v) { n.setHighlighted(v.flag()); }},
};

/// Builds the nodes of one layout from their plans.
struct Builder {
    // Both members refer to the caller's objects, so a Builder must not outlive them.
    const std::string& stem;
    const std::function<void(Node*)>& onNodeLoaded;

    /// A node of an unknown kind becomes a box, so that its children are still there.
    Node* create(const NodePlan& plan) const {
        for (const auto& [kind, makeOne] : kinds)
            if (kind == plan.kind)
                return makeOne();
        reportDefect("Layout {}: <{}> is neither a kind of node nor a style", stem, plan.kind);
        return make<Layout>();
    }

    void applyAttributes(Node& node, const NodePlan& plan, Size parentSize) const {
        std::vector<std::string_view> applied;
        // Going through the table rather than the plan sets the order: the plan's map is sorted by
        // name and would put "at" before "size".
        for (const Property& property : properties) {
            const auto attribute = plan.attributes.find(property.name);
            if (attribute == plan.attributes.end())
                continue;
            Value value{attribute->second, parentSize};
            // A row for another class, or a bad value, leaves the name off the list, but another
            // row of the same name may still take it.
            if (property.apply(node, value) && !value.isBad())
                applied.push_back(property.name);
        }
        // Done after all rows, since a name fails only if none took it. The node's name is also
        // set by then and shows in the message. Variables that a style used are exempt.
        for (const auto& [name, text] : plan.attributes)
            if (std::ranges::count(applied, name) == 0 && !plan.parameters.contains(name))
                reportDefect("Layout {}: <{}> \"{}\" cannot take {}=\"{}\"", stem, plan.kind, node.getName(), name,
                             text);
    }

    void addChildren(Node& node, const NodePlan& plan) const {
        const auto* view = dynamic_cast<ScrollView*>(&node);
        auto* list = dynamic_cast<ListView*>(&node);
        // Children of a scroll view are measured against its inner container, whose size may
        // differ from the view's own.
        const Size room = view ? view->getInnerContainerSize() : node.getContentSize();
        for (const NodePlan& childPlan : plan.children) {
            Node* child = build(childPlan, room);
            // Widgets in a list go in through pushBackItem(); any other node is added as an
            // ordinary child.
            if (auto* item = dynamic_cast<Widget*>(child); list && item)
                list->pushBackItem(item);
            else
                node.addChild(child);
        }
        // Last, because a row or column is worked out from the children's boxes. Unless the type
        // is Absolute, it replaces the places the children got in build(), "at" included.
        if (auto* layout = dynamic_cast<Layout*>(&node))
            layout->doLayout();
    }

    Node* build(const NodePlan& plan, Size parentSize) const {
        Node* node = create(plan);
        // Set before the attributes, so that "cascade" can still turn it off.
        node->setCascadeOpacityEnabled(true);
        applyAttributes(*node, plan, parentSize);
        // Comes after the attributes because it needs the final anchor. In a parent of 400 by 300,
        // an anchor of (0.5, 0.5) gives (200, 150), the centre, and (1, 1) gives the top right
        // corner.
        if (!plan.attributes.contains("at")) {
            const Point anchor = node->getAnchorPoint();
            node->setPosition({parentSize.width * anchor.x, parentSize.height * anchor.y});
        }
        // At this point the node has its attributes but has not been given its planned children or
        // added to a parent.
        if (onNodeLoaded)
            onNodeLoaded(node);
        addChildren(*node, plan);
        return node;
    }
};

} // namespace

Layout* loadLayout(std::string_view name, const std::function<void(Node*)>& onNodeLoaded) {
    // Without a slash rfind() gives npos, and adding 1 wraps round to 0. "ui/Main.csb" gives start
    // 3 and length 4, so "Main"; without a dot the length is huge and substr() stops at the end.
    const std::size_t start = name.rfind('/') + 1;
    const std::string stem{name.substr(start, name.rfind('.') - start)};
    if (const NodePlan* plan = singleton<LayoutLibrary>().find(stem)) {
        // The root has no parent yet, so it is measured against the window.
        if (auto* root = dynamic_cast<Layout*>(Builder{stem, onNodeLoaded}.build(*plan, winSize())))
            return root;
        reportDefect("Layout {}: its root is not a box", stem);
    }
    // Reached both without a plan and with a root of the wrong class; in the second case the
    // callback has already been given the rejected nodes.
    return make<Layout>(winSize());
}

} // namespace engine
