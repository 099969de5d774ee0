/*
 * Edits one line of UTF-8 text that is drawn by a label inside a clipping window. Typed text and
 * keys arrive through the TextReceiver methods, edit changes the text, and refresh lays out the
 * label, placeholder and caret from the current state. Positions and lengths count characters, not
 * bytes. The outside watcher doubles as the editing flag: beginEditing creates it and onFocusLost
 * drops it.
 */
#include "engine/ui/EditBox.h"

#include "engine/actions/Actions.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float FontSize = 24;
constexpr float Padding = 10;
constexpr float CaretWidth = 2;
constexpr std::string_view PasswordDot = "•";
/// Ahead of the scene's own listeners.
constexpr int OutsideWatcherPriority = -1000;

std::string dotsFor(std::string_view text) {
    std::string dots;
    for (std::size_t left = utf8Characters(text).size(); left > 0; --left)
        dots += PasswordDot;
    return dots;
}

// Judges by the first byte, so the character must not be empty. Control characters such as tab and
// newline are refused. The cast to unsigned matters: where char is signed, the lead byte of a
// multi-byte character would be negative and fail the test.
bool isTypable(std::string_view character, bool numeric) {
    const auto lead = static_cast<unsigned char>(character.front());
    return numeric ? lead >= '0' && lead <= '9' : lead >= ' ' && lead != 0x7f;
}

} // namespace

EditBox::EditBox(Size size, const std::string& background)
    : Layout(size), window(make<Layout>()), label(make<Label>("", "", FontSize)),
      placeholder(make<Label>("", "", FontSize)), caret(make<Layout>()) {
    setAnchorPoint(CentreAnchor);
    setBackgroundImage(background);
    setTouchEnabled(true);
    window->setClippingEnabled(true);
    // The parts are ordinary children of the window, so without this they would not fade with the
    // box.
    window->setCascadeOpacityEnabled(true);
    addInternalChild(window);
    for (Node* part : std::initializer_list<Node*>{placeholder, label, caret}) {
        part->setAnchorPoint({0, 0.5f});
        window->addChild(part);
    }
    placeholder->setTextColor({140, 130, 115});
    // The blink changes only the caret's opacity and runs all the time: half a second on, half a
    // second off. Whether the caret shows at all is left to its visibility, which refresh sets.
    caret->runAction(
        act::repeatForever(act::sequence(act::delay(0.5f), act::fadeOut(0), act::delay(0.5f), act::fadeIn(0))));
    refresh();
}

void EditBox::setText(const std::string& value) {
    text = value;
    // The caret must stay between 0 and length(), and a new text may be shorter than the old one.
    caretIndex = length();
    refresh();
}

void EditBox::setPlaceHolder(const std::string& value) {
    placeholder->setString(value);
}

void EditBox::setFontName(const std::string& name) {
    placeholder->setFontName(name);
    label->setFontName(name);
    refresh();
}

void EditBox::setFontSize(float size) {
    placeholder->setFontSize(size);
    label->setFontSize(size);
    refresh();
}

void EditBox::setPassword(bool value) {
    password = value;
    refresh();
}

// A password is reported as its dots, since the label holds those and not the text.
std::string EditBox::visibleText() const {
    return text.empty() ? getPlaceHolder() : label->getString();
}

void EditBox::beginEditing() {
    if (isEditing())
        return;
    input().setTextFocus(this, this);
    outsideWatcher = make<InputListener>();
    outsideWatcher->onTouchBegan = [this](const Touch& touch) {
        if (!isReachableAt(touch.location))
            endEditing();
        return false;
    };
    input().addListener(outsideWatcher, this, OutsideWatcherPriority);
    caretIndex = length();
    // Needs the watcher in place, because isEditing() decides whether the caret shows and the text
    // slides.
    refresh();
    if (delegate)
        delegate->editBoxEditingDidBegin(this);
}

void EditBox::endEditing() {
    // The check keeps a box that is not being edited from clearing a focus it does not hold.
    if (isEditing())
        input().clearTextFocus();
}

void EditBox::onFocusLost() {
    input().removeListener(outsideWatcher);
    // Dropped before the composition is cleared, so that the refresh in setComposition already
    // sees the editing as over, hides the caret and slides the text back to its start.
    outsideWatcher = nullptr;
    setComposition({});
    if (delegate)
        delegate->editBoxEditingDidEnd(this);
}

void EditBox::onExit() {
    endEditing();
    Layout::onExit();
}

void EditBox::insertText(std::string_view utf8) {
    std::string typed;
    for (std::string_view character : utf8Characters(utf8))
        if (isTypable(character, numeric))
            typed += character;
    // Only the room that is left is filled: with a limit of 5 and "abc" in the box, "xyz" adds
    // "xy".
    if (maxLength > 0)
        typed = firstCharacters(typed, maxLength - length());
    setComposition({});
    // With nothing left to insert, the delegate hears of no change.
    if (!typed.empty())
        edit(caretIndex, 0, typed);
}

void EditBox::setComposition(std::string_view utf8) {
    composition = utf8;
    refresh();
}

void EditBox::pressKey(Key key) {
    switch (key) {
    case Key::Backspace:
        // At the start there is nothing to delete, and the delegate is not called. Otherwise edit
        // leaves the caret one character further left.
        if (caretIndex > 0)
            edit(caretIndex - 1, 1, {});
        break;
    case Key::Delete:
        if (caretIndex < length())
            edit(caretIndex, 1, {});
        break;
    case Key::Enter:
        endEditing();
        if (delegate)
            delegate->editBoxReturn(this);
        break;
    case Key::Left: caretIndex = std::max(caretIndex - 1, 0); break;
    case Key::Right: caretIndex = std::min(caretIndex + 1, length()); break;
    case Key::Home: caretIndex = 0; break;
    case Key::End: caretIndex = length(); break;
    case Key::Back: break;
    }
    refresh();
}

// Taking characters 1 and 2 of "abcd" and putting in "X" keeps the tail "d", builds "aX", sets the
// caret to 2 and ends with "aXd". The tail must be cut before the text is overwritten.
void EditBox::edit(int first, int count, const std::string& replacement) {
    const std::string tail = text.substr(firstCharacters(text, first + count).size());
    text = firstCharacters(text, first) + replacement;
    caretIndex = length();
    text += tail;
    refresh();
    // The delegate gets a copy, so it can call setText without changing the string it is reading.
    if (delegate)
        delegate->editBoxTextChanged(this, std::string{text});
}

int EditBox::length() const {
    return static_cast<int>(utf8Characters(text).size());
}

void EditBox::refresh() {
    // Called by its qualified name because this class's own onSizeChanged is refresh, which would
    // recurse.
    Layout::onSizeChanged();
    const Size room{std::max(getContentSize().width - 2 * Padding, 0.0f), getContentSize().height};
    window->setPosition({Padding, 0});
    window->setContentSize(room);

    const std::string head = firstCharacters(text, caretIndex);
    const auto show = [this](const std::string& part) { label->setString(password ? dotsFor(part) : part); };
    // The label serves as a ruler: it first holds only what stands before the caret, whose width
    // gives caretX, and then the whole line.
    show(head + composition);
    const float caretX = label->getContentSize().width;
    show(head + composition + text.substr(head.size()));

    // A long text slides to the left so that the caret stays in view.
    const float slide = isEditing() ? std::max(caretX + CaretWidth - room.width, 0.0f) : 0;
    // With room for 180 and the caret at 250, the slide is 250 + 2 - 180 = 72, which puts the
    // caret at 178 with its far edge at 180.
    label->setPosition({-slide, room.height / 2});
    placeholder->setPosition({0, room.height / 2});
    // Goes by the label and not the text, so a composition in an empty box hides the placeholder
    // too.
    placeholder->setVisible(label->getString().empty());
    caret->setPosition({caretX - slide, room.height / 2});
    caret->setContentSize({CaretWidth, label->getFontSize()});
    caret->setBackgroundColor(label->getTextColor());
    caret->setVisible(isEditing());
}

void EditBox::copySpecialProperties(const Widget& source) {
    Layout::copySpecialProperties(source);
    const auto* other = dynamic_cast<const EditBox*>(&source);
    if (!other)
        return;
    label->copyTextFrom(*other->label);
    placeholder->copyTextFrom(*other->placeholder);
    maxLength = other->maxLength;
    password = other->password;
    numeric = other->numeric;
    delegate = other->delegate;
    // Comes last so that its refresh measures with the font and password setting copied above.
    setText(other->text);
}

} // namespace engine
