#pragma once

#include "app/GameConfig.h"
#include "framework/NodeIndex.h"

/// What an alert is built of. The first three look alike.
enum class AlertPanelType {
    Network = 0,
    Message = 1,
    Note = 3,
    Reward = 2,  ///< An item, set afterwards with the reward setters; title and text are not shown.
    BagFull = 6, ///< "Continue" and "tidy the bag".
    OkCancel = 7,
    Buy = 8,
    Unlock = 9,       ///< Takes a second text through setDes.
    ClearSkills = 10, ///< With its own title and the cost in diamonds.
    ArtisanKey = 11,  ///< With its own title and the cost in technology points.
};

/// The buttons of an alert: flags when it is shown, and the answer when one is pressed.
namespace alertButton {
inline constexpr int Confirm = 1;
inline constexpr int Close = 2;
inline constexpr int Both = Confirm | Close;
} // namespace alertButton

/// What to show in a message box, and who hears the answer.
struct Alert {
    AlertPanelType type = AlertPanelType::Message;
    /// The name of the title picture without ".png"; empty for none.
    std::string title;
    std::string text;
    int fontSize = GameConfig::FONT_SIZE_M;
    int buttons = alertButton::Confirm;
    /// Kept alive for as long as the alert, so that `onClose` may use it.
    Strong<Ref> target;
    /// Gets the pressed alertButton. It is not called when the alert goes with its screen.
    std::function<void(int button)> onClose;
    /// The current root widget unless given.
    Node* parent = nullptr;
};

/// A message box, shown by GameAlertManager. A press on one of its buttons answers it and takes it away.
class AlertView : public Widget {
public:
    /// Builds the content of a type, with no button showing yet.
    void initWithAlertType(AlertPanelType type, const std::string& title, int fontSize);
    /// Shows and places the buttons, and sets the text.
    void setAlertInfo(int buttons, const std::string& text);
    void setAlertCloseHandler(Ref* target, std::function<void(int)> handler);

    /// Adds a second text below the first.
    void setDes(const std::string& text, int fontSize);

    // For AlertPanelType::Reward
    void loadTextureRewardImg(const std::string& picture);
    void setTitleRewardImg(const std::string& title, const std::string& amount, const std::string& resourceName);
    void isShowStone(bool show);

    void cleanup() override;

private:
    void buildMessage(const std::string& title, int fontSize);

    void generateAlertButton(Button* button, int kind);
    void layout();
    void onButtonClick(int kind);

    AlertPanelType type = AlertPanelType::Message;
    NodeIndex ui;
    Weak<ImageView> background;
    Weak<Button> confirmButton;
    Weak<Button> closeButton;
    Weak<Label> description;
    Strong<Ref> closeTarget;
    std::function<void(int)> closeHandler;
};
