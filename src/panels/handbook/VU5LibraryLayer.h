#pragma once

#include "framework/BasePanel.h"
#include "net/Reply.h"

class QDCard;
class QDCardLayer;

/// The handbook: pages of monsters, equipment and tips, or else of the dungeon's cards, which can be raised here. The
/// left half lists a page of entries, and the right half describes the one that was touched.
class VU5LibraryLayer : public BasePanel {
public:
    enum class Mode { Full, Cards };

    explicit VU5LibraryLayer(Mode mode = Mode::Full) : BasePanel{PanelName::Library}, mode{mode} {}

private:
    enum Tab { Monsters, Legends, Gods, Tips, ProperCards, SkillCards, MagicCards, TabCount };

    // Tabs and pages: VU5LibraryLayer.cpp
    void initPanel() override;
    void initLists();
    void openTab(Tab tab);
    void turnPage(int by);
    int getPageMax() const;
    void fillCell(const NodeIndex& cell, int slot, int entry);
    void showIntroduce(int slot);
    void hideIntroducePanel();

    // Monsters, equipment and tips: HandbookEntries.cpp
    bool isRevealed(int monster) const;
    static bool isOwned(int equip);
    void introduceMonster(int type);
    void introduceEquip(int id);
    void showName(const std::string& name, Color colour);
    static std::string getTipTitle(int tip);
    void showTipsIntroducePanel(int tip);

    // Cards: HandbookCards.cpp
    void initCardMode();
    void updateCurrentCard(QDCard* card);
    void uplevelCardEvent();
    void confirmUpGradeEvent();
    void HTTP_RECEIVE_upLevelCard(const Document& document, const std::string&);

    Mode mode;
    Tab currentTab = Monsters;
    int currentPage = 1;
    int passedStageCount = 0;
    /// What each tab lists: unit types, item ids, tip numbers or card indexes.
    std::array<std::vector<int>, TabCount> entries;

    std::vector<Strong<QDCard>> cards; ///< by index
    std::vector<Strong<QDCardLayer>> cardFaces;
    Strong<QDCardLayer> currentCardFace;
};
