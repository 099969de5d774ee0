#pragma once

#include "app/Engine.h"

class VU5UnitLayer;

/// The main value of a tower, which picks the icon before it.
namespace valueKind {
constexpr int Attack = 0;
constexpr int Heal = 1;
constexpr int Defence = 2;
} // namespace valueKind

/// The popup that describes a tower, a hero or a skill: a box with name and text, and further rows hanging below it.
/// Place it first and fill it then, because it lifts itself to keep those rows on the screen.
class VU5TowerDetailLayer : public Node {
public:
    VU5TowerDetailLayer();

    void showSkill(const std::string& title, const std::string& description);
    /// Shows the perks up to the last that is not empty. The interval is in ticks between two actions.
    void showUnit(const std::string& title, const std::string& description, const std::string& perk1,
                  const std::string& perk2, const std::string& perk3, int value, int interval, int kind);
    /// The live values of a tower in the dungeon, and the cards that were played on it.
    void showDungeonTowerInfo(VU5UnitLayer* tower);
    void hideAllPerks();
    void hideAllCardPerks();

private:
    static constexpr int PerkRows = 3;

    void showDescription(const std::string& title, const std::string& description, float room);
    void listCards(const std::vector<int>& cards);
    void liftAboveBottom(float hanging);

    Strong<Label> nameLabel;
    Strong<Label> infoLabel;
    std::array<Strong<Node>, PerkRows> perkRows;
    std::array<Strong<Label>, PerkRows> perkLabels;

    Strong<Node> statsPanel;
    Strong<Sprite> valueTag;
    Strong<Label> valueLabel;
    Strong<Label> intervalLabel;

    Strong<Node> dungeonLines;
    Strong<Label> hpLine;
    Strong<Label> damageLine;
    Strong<Label> intervalLine;
    Strong<Node> cardPanel;
};
