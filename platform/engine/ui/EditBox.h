#pragma once

#include "engine/render/Label.h"
#include "engine/ui/Layout.h"

namespace engine {

class EditBox;

/// Hears what the player does in an edit box.
class EditBoxDelegate {
public:
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string& /*text*/) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    /// Follows the end of editing when that came by the return key.
    virtual void editBoxReturn(EditBox*) {}

protected:
    ~EditBoxDelegate() = default;
};

/// One line of typed text, anchored at its centre. A tap starts the editing; the return key, a touch elsewhere or
/// leaving the scene ends it.
class EditBox : public Layout, private TextReceiver {
public:
    /// The background is stretched to the size; an empty name is none.
    explicit EditBox(Size size = {}, const std::string& background = {});

    const std::string& getText() const { return text; }
    /// Neither limits the text nor calls the delegate.
    void setText(const std::string& value);
    /// What is shown while the text is empty.
    void setPlaceHolder(const std::string& value);
    const std::string& getPlaceHolder() const { return placeholder->getString(); }
    void setPlaceholderFontColor(Color color) { placeholder->setTextColor(color); }
    /// The font of the text and of the placeholder.
    void setFontName(const std::string& name);
    void setFontSize(float size);
    float getFontSize() const { return label->getFontSize(); }
    void setFontColor(Color color) { label->setTextColor(color); }

    /// The most characters that can be typed; 0 or less is no limit.
    int getMaxLength() const { return maxLength; }
    void setMaxLength(int characters) { maxLength = characters; }
    /// Shows a dot for each character.
    bool isPassword() const { return password; }
    void setPassword(bool value);
    /// Takes only digits.
    void setNumeric(bool value) { numeric = value; }
    /// The delegate must outlive the box's time on stage, as a panel that holds the box does.
    void setDelegate(EditBoxDelegate* value) { delegate = value; }

    bool isEditing() const { return outsideWatcher != nullptr; }
    void beginEditing();
    void endEditing();

    std::string visibleText() const override;
    void onExit() override;

protected:
    Widget* createCloneInstance() const override { return make<EditBox>(); }
    void copySpecialProperties(const Widget& source) override;
    void onSizeChanged() override { refresh(); }
    void onClicked() override { beginEditing(); }

private:
    void insertText(std::string_view utf8) override;
    void setComposition(std::string_view utf8) override;
    void pressKey(Key key) override;
    void onFocusLost() override;

    /// Replaces a run of characters as the player's doing, and puts the caret behind the new ones.
    void edit(int first, int count, const std::string& replacement);
    int length() const;
    void refresh();

    std::string text;
    std::string composition;
    /// The number of characters in front of the caret.
    int caretIndex = 0;
    int maxLength = 0;
    bool password = false;
    bool numeric = false;
    EditBoxDelegate* delegate = nullptr;
    /// Clips the three below to the room inside the frame.
    Strong<Layout> window;
    Strong<Label> label;
    Strong<Label> placeholder;
    Strong<Layout> caret;
    /// Exists while the box is edited, and ends that at a touch elsewhere.
    Strong<InputListener> outsideWatcher;
};

} // namespace engine
