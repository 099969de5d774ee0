#pragma once

#include "framework/BasePanel.h"
#include "model/item/VU5ItemStruct.h"
#include "net/Reply.h"

class TileList;
class VU5DragonStruct;
class VU5UnitLayer;

/// The dragons' lair: a page of eggs and, beside it, the chosen dragon. Feeding raises its grade up to the cap of its
/// level; from there gold and materials take it to the next level. Its own egg hatches it.
class VU5DragonPanel : public BasePanel, private EditBoxDelegate {
public:
    VU5DragonPanel();

private:
    // The page and the chosen dragon: VU5DragonPanel.cpp
    void initPanel() override;
    void showFirstTip();
    void updateDragonButtons();
    int currentDragon() const;
    const VU5DragonStruct& currentRecord() const;
    void updateDragonDetail(int dragonType);
    void showFigure();
    void updatePropers();
    bool isSkillOpen(int skillId) const;
    void updateSkillBar();
    void showSkillPanelEvent();
    void showInfoPanelEvent();

    // Feeding: DragonFeeding.cpp
    void initChoosePanel();
    void showChoosePanelEvent();
    void updateChoosePanel();
    void hideChoosePanelEvent();
    void feedEquipDetailEvent(VU5ItemStruct* food);
    void slideFeedCard(float x);
    int feedCount() const;
    /// Kept between 1 and the amount held.
    void setFeedCount(int count);
    void editBoxEditingDidEnd(EditBox*) override;
    void feedDragon();
    void HTTP_RECEIVE_feedDragon(const Document& document, const std::string&);

    // Hatching and levels: DragonLevels.cpp
    void showUpgradePanelEvent();
    void hideUpgradePanelEvent();
    void upLevDragon();
    void HTTP_RECEIVE_upLevDragon(const Document& document, const std::string&);
    void HTTP_RECEIVE_unlockDragon(const Document& document, const std::string&);
    /// Null when the reply names no dragon.
    VU5DragonStruct* takeNewLevel(ReplyValue dragon);
    void upgradeAnimation();

    NodeIndex detail;
    /// Its type is the chosen dragon.
    Strong<VU5UnitLayer> dragonUnit;
    Weak<TileList> bagList;
    Weak<VU5ItemStruct> selectedItem;
    bool isFeedMoving = false;
};
