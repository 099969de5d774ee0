#pragma once

#include "app/Engine.h"
#include "battle/BattleFwd.h"
#include "battle/input/RingEntry.h"

/// One button of the ring round a cell. The first tap chooses it and the second carries it out. It works out its price
/// and its look from its kind, its cell and the state of the battle.
class VU5Button : public Node {
public:
    static constexpr int NoPrice = -100;

    VU5Button();

    /// Makes it a button of that cell and of whoever stands there now.
    void bindTo(VU5Field* ringCell);
    /// Whether the one who stood on the cell has died or moved away since.
    bool isTowerGone() const;
    void turnTo(int id, int newKind);
    /// Whether it is the button of that skill.
    bool is(int skillId) const { return kind == ringKind::Skill && typeId == skillId; }
    /// Redraws it from its kind and the state of the battle, and unchooses it.
    void reset();
    /// The price in gold, or NoPrice. Also sets the gear share.
    int getCost();
    /// Gives it the size of its kind.
    void buttonShow();
    void choosen();
    /// Whether a point of its parent lies on it.
    bool isHit(Point point) const;
    /// Whether a skill that is switched on and off is at work.
    bool isSkillInUse(int skillId) const;
    /// A row of level points, of which the first are lit.
    void showAllPoint(int lit, int count);
    void hideAllPoint() { showAllPoint(0, 0); }
    void showHighLight();
    void hideHighLight();
    void gray() { setGrey(true); }
    void unGray() { setGrey(false); }

    int kind = ringKind::Build;
    int typeId = 0;
    Weak<VU5Field> cell;
    bool chosen = false;
    bool locked = false;
    int gearShare = 0; ///< the part of the price that is paid in gears

private:
    static constexpr int MostPoints = 5;

    VU5UnitLayer* tower() const;
    /// The tower's own instance of the skill on the button, or null.
    VU5Skill* ownSkill() const;
    Sprite* addPart(const std::string& picture, Point place, int zOrder);
    void setGrey(bool grey);
    void setHighLight(bool on);
    void showPriceText(const std::string& text);
    void hidePrice();
    void showPlain(const std::string& picture);
    void showLocked();
    void showOffer(const std::string& picture, int price);
    void drawTower(int price);
    void drawHero(int price);
    void drawHeroSwitch();
    void drawSkill(int price);
    void drawSkillState(const VU5Skill& own);
    void drawSpecialSkill(VU5UnitLayer& holder);

    Weak<VU5UnitLayer> boundTower;
    bool hadTower = false;
    Strong<Sprite> face;
    Strong<Sprite> frame;
    Strong<Label> nameLabel;
    Strong<Label> priceLabel;
    Strong<Sprite> priceBackground;
    Strong<Sprite> forbidMark;
    Strong<Sprite> inUseEffect;
    Strong<Sprite> heroTag;
    Strong<Sprite> highlight;
    Strong<ProgressNode> cooldownShadow;
    std::array<Strong<Sprite>, MostPoints> pointBackgrounds;
    std::array<Strong<Sprite>, MostPoints> litPoints;
};
