#pragma once

#include "framework/BasePanel.h"
#include "model/item/VU5ItemStruct.h"
#include "net/Reply.h"
#include "scenes/guide/VU5GuideComponent.h"

class VU5EquipGrid;
class VU5IdentityGrid;
class VU5UnitLayer;
struct StuffSource;

/// Where the player unlocks and raises towers and heroes. Six tabs list them by class; a tap on one opens its card,
/// which slides aside for one side panel at a time: introduction, gifts, skills, equipment or skins.
/// Nothing changes in the models until the server has answered.
class VU5HeroPanel : public BasePanel, public VU5GuideComponent {
public:
    VU5HeroPanel();

    /// The unit on the card; -1 before the first.
    int getCurrentRole() const { return currentRole; }
    /// The units of a tab by place; -1 leaves a place empty. Only the heroes have pages.
    static std::vector<int> getIdentityArray(int identity, int page);

    void update(float) override;
    void guideProcess(const VU5GuideData& step) override;

    /// The tutorial waits for the unlock that it has asked for.
    bool guideLock = false;

private:
    enum class Side { None, Introduce, Gift, Skill, Equip, Skin };
    static constexpr int HeroTab = 5;
    static constexpr int LockedUnitText = 558;
    static constexpr int NotEnoughGoldText = 103;

    // Tabs and lists: VU5HeroPanel.cpp
    void initPanel() override;
    void initResourceBar();
    void initGrids();
    Widget* tabButton(int identity) const;
    void clickIdentity(int identity);
    void turnPage(int pages);
    void updateIdentitys();
    void showLine(int place, int unitType);
    void updateAllIdentitysPoint();
    void onRefreshPanel();

    // The card: HeroCard.cpp
    void initTowerPanel();
    void clickGrid(VU5IdentityGrid* grid);
    void hideTowerPanel();
    void updateHeroInfo();
    void showNameAndStars();
    void showFigure();
    void showStones();
    void arrangeForTier();
    void showPerks();
    void showPerkUnlock();
    /// Opens a side panel, switches to it, or closes it if it is the open one.
    void toggleSide(Side side);
    void showOnlySide(Side side);
    void slideCard(float x);
    void updateSide();
    /// A text that rises and goes.
    static void upTips(Point start, Point anchor, Node* parent, const std::string& text, float size, Color color);

    // Attributes, gifts and skins: HeroAttributes.cpp, HeroGiftsAndSkins.cpp
    void updatePropers();
    void updateIntroducePanel();
    void updateGiftPanel();
    /// Where the texts of the shown unit's gifts are filed.
    int giftKey() const;
    void updateSkinPanel();
    /// By its place in the hero's list; 0 for none.
    void wearSkin(int place);
    void HTTP_RECEIVE_updateSkin(const Document& document, const std::string&);

    // Equipment: HeroEquipment.cpp
    void updateEquipGrid();
    void chooseEquipGrid(int slot);
    void updateEquipListPanel();
    void addEquipRow(VU5ItemStruct* piece);
    void updateEquipLayout(int row);
    void openEquipLayout(int row);
    void replaceEquip();
    void unloadEquip();
    void useEquip(const VU5ItemStruct* piece);
    void HTTP_RECEIVE_BandEquip(const Document& document, const std::string&);

    // Skills: HeroSkills.cpp
    std::vector<int> allSkills() const;
    int skillLevel(int skillId) const;
    bool canRaiseSkill(int skillId) const;
    bool hasSkillRedPoint() const;
    int getCurrentTowerLearnSkillLevelTotalNum() const;
    void updateSkillsBar();
    void updateSkillPanel();
    void updateSkillPart(const NodeIndex& row, int skillId);
    void upSkillEvent(int row);
    void showTipsWhenUpSkill();
    void clickCleanSkillEvent();
    void HTTP_RECEIVE_UpSkill(const Document& document, const std::string&);
    void HTTP_RECEIVE_ClearSkill(const Document& document, const std::string&);

    // Unlocking and levels: HeroLevels.cpp
    void clickUpgradeButton();
    void updateComplex();
    void confirmComplex();
    void upgradeAndUnlock();
    void unlockMiddleTower();
    void HTTP_RECEIVE_LockHero(const Document& document, const std::string&);
    void HTTP_RECEIVE_HeroAdd(const Document& document, const std::string&);
    void celebrate(int unitType, int dragonType);
    void tipsOn(int unitType);
    void updateUpLevelPanel();

    // Grades: HeroGrades.cpp
    void updateStuffsBar();
    void showUpgradePanel();
    void refreshStuffNumbers();
    void sendTowerUpgrade();
    void HTTP_RECEIVE_towerUpgrade(const Document& document, const std::string&);
    void showTipsWhenUpgrade();
    void updateStuffSourcePanel(int itemId);
    void addSourceRow(const StuffSource& source);
    void onRefreshStuff();

    // The tutorial: HeroTutorial.cpp
    void onFirstShow() override;
    void pointAt(Node* target, const std::string& text, int bubblePosition);
    void pointAtClose(const std::string& text);
    void pointAtBack(const std::string& text);
    void leaveTutorial();

    NodeIndex card;
    NodeIndex resourceBar;
    Strong<VU5UnitLayer> heroUnit;
    std::vector<Strong<VU5IdentityGrid>> identityGrids;
    std::vector<Strong<Sprite>> canUpTags;
    int currentIdentity = 0;
    int identityPage = 0;
    int currentRole = -1;

    Side openSide = Side::None;
    /// While the card slides, the side panels' buttons do nothing.
    bool isMoving = false;

    std::vector<Strong<VU5EquipGrid>> equipGrids;
    /// One for each row of the equipment list.
    ItemRecords equipListItems;
    int equipGridIndex = -1;
    int equipListIndex = -1;

    int selectedSkillIndex = -1;
    /// The texts of a raised skill still rise; until they are gone, as while a raise is asked, no skill is raised.
    bool upSkillPending = false;
};
