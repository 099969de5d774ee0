#pragma once

#include "app/Engine.h"

/// The colour of the story's letters.
inline constexpr Color StoryTextColor{254, 245, 213};

/// A chapter's picture over the whole screen, with its story told page by page along the bottom. A tap turns the page,
/// one button shows all pages at once, and it closes itself after the last one.
class StoryDialog : public ImageView {
public:
    /// What the world map does when the dialog closes.
    enum class Sequel { None, OpenChapter, RevealNextChapter };

    /// The text holds the pages, joined by "|".
    StoryDialog(const std::string& picture, const std::string& text, Sequel sequel);

    /// Closes the dialog without its sequel.
    void dismiss();

private:
    /// A text on a backing that fits it.
    class Caption;

    Button* addButton(const std::string& picture, Point position);
    void beginReading();
    /// Shows the pages from this one on.
    void dialogAnimate(int page);
    void nextDialogTouchEvent();
    void showAllDialogEvent() { showAllPages(true); }
    void hideAllDialogEvent() { showAllPages(false); }
    void showAllPages(bool all);
    void fadeAway();
    void advanceResponseWhenDialogEnd() const;
    void hideDialogEvent();
    bool isEndDialog() const { return sequel == Sequel::RevealNextChapter; }

    std::vector<std::string> dialogPages;
    Sequel sequel;
    int pageIndex = -1;
    bool canAdvance = false; ///< only while a page stands still
    Weak<Caption> pageCaption;
    Weak<Caption> allPagesCaption;
    Weak<Button> showAllButton;
    Weak<Button> closeButton;
};
