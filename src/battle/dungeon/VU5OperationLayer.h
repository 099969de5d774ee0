#pragma once

#include "framework/NodeIndex.h"

class QDCard;
class QDEventModel;

/// The panel over a dungeon battle on which the player picks roles, cards and the answers to events. While it shows,
/// the battle below takes no touches.
class VU5OperationLayer : public Layout {
public:
    enum class ChooseMode { Roles = 0, WaveCard = 2, Event = 3, Closed = 4 };

    VU5OperationLayer();
    /// Offers the next three roles. The first one taken leads the run.
    void updateChooseRoles();
    /// Offers three cards.
    void updateChooseCards();
    /// Tells one of the events that can be met now.
    void updateEvents();
    void close();

    ChooseMode chooseMode = ChooseMode::Closed;

private:
    /// Clears the panel and gives it a picture and a caption.
    void beginView(ChooseMode mode, const char* picture, const std::string& caption);
    void addRole(int type, Point place, bool leads);
    void pick(int choice, Point place, Size box);
    void answer(int option);
    void chooseConfirmEvent();
    void takeRole(int type);
    void takeCard(int cardIndex);
    void resolveEvent(int option);
    void goOnFighting();

    NodeIndex ui;
    std::vector<Strong<QDCard>> shownCards;
    /// A unit type, a card index or an option, by the mode.
    std::optional<int> picked;
    const QDEventModel* currentEvent = nullptr;
    bool eventSucceeded = false;
};
