/*
 * Shows a numbered lesson picture over a dimmed parent, with a confirm button unless the BossTip
 * lesson runs, and takes it away again. showTipPic notes the picture and its host, waits out any
 * delay and hands over to createTipPic, which builds the nodes once and reuses them for a later
 * picture. hideTipPic resets the noted values and discards the nodes. During a battle the button
 * also joins ringButtons, so it has to leave that list while tipButton still points to it.
 */
#include "battle/VU5BattleLayer.h"
#include "battle/input/VU5Button.h"
#include "scenes/guide/VU5GuideEngine.h"
#include "scenes/guide/VU5GuideEngineManager.h"
#include "tables/data/Lookup.h"

namespace {

constexpr int DimmerOrder = VU5GuideEngineManager::ZOrder;
constexpr int PictureOrder = DimmerOrder + 10;

/// Of the confirm button, for the pictures from 1 on.
constexpr Point buttonPlaces[] = {
    {698, 65},  {668, 145}, {668, 142}, {668, 65},  {698, 70},  {698, 80},  {688, 142}, {688, 70},
    {688, 125}, {718, 115}, {668, 145}, {668, 145}, {668, 145}, {668, 145}, {688, 75},  {668, 85},
    {668, 145}, {668, 145}, {668, 145}, {698, 105}, {688, 75},  {668, 145}, {668, 85},  {668, 145},
    {668, 75},  {668, 75},  {668, 95},  {668, 105}, {668, 125}, {668, 125}, {668, 145}, {668, 55},
    {668, 85},  {668, 70},  {668, 75},  {668, 100}, {668, 145}, {668, 145},
};

// Picture 5 moves 30 to the right, picture 21 moves 30 up.
Point shiftOf(int picture) {
    constexpr IdValue toTheRight[] = {{5, 30}, {6, 30}, {15, 30}, {20, 30}, {7, 20}, {8, 20}, {9, 70}, {10, 50}};
    return {valueFor(toTheRight, picture, 0), picture == 21 ? 30 : 0};
}

template <typename NodeType>
void discard(Weak<NodeType>& link) {
    // The link is already null when the node goes, so nothing that runs during the removal can
    // reach it through the link.
    if (Node* node = std::exchange(link, nullptr))
        node->removeFromParent();
}

} // namespace

void VU5GuideEngineManager::showTipPic(int picture, Node* parent, float delay) {
    if (!parent)
        return;
    tipPictureId = picture;
    tipHost = parent;
    if (delay <= 0)
        return createTipPic(picture, parent);
    parent->after(currentBattle() ? currentBattle()->scaled(delay) : delay, [this, picture, parent] {
        // A lesson that any touch ends may be over already.
        if (!isTipShowing())
            return;
        if (currentBattle())
            currentBattle()->hideScreenPlug();
        createTipPic(picture, parent);
    });
}

void VU5GuideEngineManager::createTipPic(int picture, Node* parent) {
    if (!tipPicture) {
        tipDimmer = make<ColorLayer>(Color{0, 0, 0, 160});
        parent->addChild(tipDimmer, DimmerOrder);
        tipPicture = make<Sprite>();
        parent->addChild(tipPicture, PictureOrder);
    }
    tipPicture->setTexture(fmt::format("teachPic_{}.png", picture));
    tipPicture->setPosition(parent->getContentSize().centre() + shiftOf(picture));
    // That lesson ends at any touch, so it needs no button.
    if (VU5GuideEngine::getInstance()->teachId == lesson::BossTip)
        return;

    if (!tipButton) {
        tipButton = make<VU5Button>();
        tipButton->setName("teachConfirm");
        tipButton->turnTo(0, ringKind::TeachConfirm);
        tipButton->setContentSize({280, 110});
        parent->addChild(tipButton, PictureOrder - 1);
    }
    // Picture 1 takes the first of the 38 rows; a number without a row, such as 40, takes the
    // place in the second row.
    const Point* place = rowAt(buttonPlaces, picture - 1);
    tipButton->setPosition(place ? *place : buttonPlaces[1]);
    if (currentBattle())
        currentBattle()->ringButtons.addOnce(tipButton);
}

void VU5GuideEngineManager::hideTipPic() {
    director().resume();
    tipHost = nullptr;
    tipPictureId = -1;
    if (currentBattle())
        currentBattle()->ringButtons.remove(tipButton);
    discard(tipDimmer);
    discard(tipPicture);
    discard(tipButton);
}
