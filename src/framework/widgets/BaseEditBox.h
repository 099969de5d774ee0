#pragma once

#include "app/Engine.h"

/// The edit box inside a BaseEditBox.
class CustomEditBox : public EditBox {
public:
    using EditBox::EditBox;
};

/// A text input in the game's font that takes the place, the name and the picture of an image of a layout.
class BaseEditBox : public Layout {
public:
    /// An image that shows no picture is taken to be named after one.
    explicit BaseEditBox(const Widget& placeholder);
    static BaseEditBox* create(Widget* placeholder);

    const std::string& getText() const { return box->getText(); }
    void setText(const std::string& text) { box->setText(text); }
    void setPlaceHolder(const std::string& text) { box->setPlaceHolder(text); }
    void setPlaceHolderColor(Color color) { box->setPlaceholderFontColor(color); }
    void setFontColor(Color color) { box->setFontColor(color); }
    void setFontName(const std::string& name) { box->setFontName(name); }
    void setFontSize(float size) { box->setFontSize(size); }
    void setMaxLength(int characters) { box->setMaxLength(characters); }
    void setPasswordEnabled(bool on) { box->setPassword(on); }
    CustomEditBox* getEditBox() const { return box; }

private:
    void onEditBoxClicked() { box->beginEditing(); }

    Strong<CustomEditBox> box;
};
