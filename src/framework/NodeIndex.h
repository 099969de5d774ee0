#pragma once

#include "app/Engine.h"
#include "app/ids/Sounds.h"

#include <typeindex>

/// The nodes of a layout by name, with the few things that screens do to them all the time.
///
/// A path is a name, or names joined by "/" of which each lies at any depth below the one before. Of several nodes
/// with one name, the one nearest to the root is meant. A lookup never gives null: a node that is missing or of another
/// kind is reported as a defect, and a stand-in that belongs to no scene takes its place.
class NodeIndex {
public:
    NodeIndex() = default;
    /// Looks up names below a node that is already there, such as one row of a list.
    explicit NodeIndex(Node* root) : rootNode{root} {}

    /// Loads a layout, adds it to `parent` if one is given, and returns its root. The first layout is the index's root;
    /// the names of further ones are added to it.
    Layout* load(const std::string& file, Node* parent);
    Node* root() const { return rootNode; }
    /// The nodes below one node, for a part that repeats.
    NodeIndex in(std::string_view path) const { return NodeIndex{node(path)}; }

    /// Null, and no defect, for a node that need not be there.
    Node* find(std::string_view path) const;
    template <class Kind>
    Kind* get(std::string_view path) const {
        if (auto* found = dynamic_cast<Kind*>(find(path)))
            return found;
        Strong<Node>& standIn = reportMissing(path, typeid(Kind));
        if (!standIn)
            standIn = make<Kind>();
        return static_cast<Kind*>(standIn.get());
    }
    Node* node(std::string_view path) const { return get<Node>(path); }
    Widget* widget(std::string_view path) const { return get<Widget>(path); }
    Text* text(std::string_view path) const { return get<Text>(path); }
    ImageView* image(std::string_view path) const { return get<ImageView>(path); }
    Button* button(std::string_view path) const { return get<Button>(path); }

    /// Sets the text of a Text or a Label, or the title of a Button.
    void setText(std::string_view path, const std::string& content) const;
    void setText(std::string_view path, long long number) const { setText(path, std::to_string(number)); }
    /// Sets the picture of an ImageView or a Sprite.
    void setImage(std::string_view path, const std::string& picture) const;
    void setVisible(std::string_view path, bool visible) const { node(path)->setVisible(visible); }

    /// Plays a sound::Effect and calls back when a widget is tapped.
    Widget* onTap(std::string_view path, std::function<void()> callback, int effect = sound::Button) const;
    /// The same for a member, which takes the widget or nothing and is not called once its target is gone.
    template <class Target, class Member>
    requires std::is_member_function_pointer_v<Member> Widget* onTap(std::string_view path, Target* target,
                                                                     Member member, int effect = sound::Button) const {
        Widget* tapped = widget(path);
        tapped->onClick([target = Weak<Target>{target}, member, effect]([[maybe_unused]] Widget* sender) {
            if (!target)
                return;
            playTapSound(effect);
            if constexpr (std::invocable<Member, Target*, Widget*>)
                (target.get()->*member)(sender);
            else
                (target.get()->*member)();
        });
        return tapped;
    }

private:
    Node* findFirstName(std::string_view name) const;
    Strong<Node>& reportMissing(std::string_view path, std::type_index kind) const;
    static void playTapSound(int effect);

    Weak<Node> rootNode;
    std::string layoutFile;
    /// The nodes as they were loaded, so that they are still found after a move and among rows added later.
    std::map<std::string, Weak<Node>, std::less<>> loaded;
};
