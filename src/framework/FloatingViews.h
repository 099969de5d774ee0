#pragma once

#include "framework/NodeIndex.h"

/// A view that plays one action and then takes itself away, or goes with its screen before that.
class FloatingView : public Widget {
public:
    bool isAutoRemovePending() const { return autoRemovePending; }
    void time2Remove();
    void onExit() override;

protected:
    /// Takes a layout as its content and its size.
    explicit FloatingView(const std::string& layoutFile);
    void removeAfter(Action* action);

    NodeIndex ui;

private:
    bool autoRemovePending = false;
};

/// The text box of a floating notification.
class NotificationView : public FloatingView {
public:
    NotificationView();

    /// Sets the text and fits the box around it.
    void setTitle(const std::string& text);
    /// Fades in, stays two seconds and fades out.
    void enableAutoRemove();

private:
    Strong<ImageView> background;
    Strong<Label> label;
};

/// One line of a reward: its icon, name and amount.
class ShowRewardView : public FloatingView {
public:
    // The kinds that are not item ids. They are not the currency ids either.
    static constexpr int Diamonds = -10000;
    static constexpr int Honour = -20000;
    static constexpr int Stamina = -30000;

    ShowRewardView();

    void setData(int kind, int amount);
    /// Rises for a moment.
    void enableAutoRemove();
};
