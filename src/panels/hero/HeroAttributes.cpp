// A unit's attributes: the rows on its card, and the full list of the introduction.

#include "app/VU5Global.h"
#include "battle/unit/VU5UnitLayer.h"
#include "framework/Labels.h"
#include "model/equip/VU5EquipModel.h"
#include "model/roster/VU5TowerInfo.h"
#include "panels/hero/UnitDisplay.h"
#include "panels/hero/VU5HeroPanel.h"
#include "tables/data/Lookup.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"

namespace {

constexpr Color Golden{247, 212, 138};
constexpr Color Green{69, 208, 46};
constexpr int DefenceText = 531;
constexpr int SpecialText = 532;
/// Dexterity and intelligence follow.
constexpr int StrengthText = 1395;

/// The base value of a property; 0 for those that no screen shows.
int getPropersNum(const VU5UnitLayer& figure, int id) {
    using Unit = VU5UnitLayer;
    // Pairs each property with the getter that reads it, so showing another property takes one
    // more row here.
    constexpr struct Getter {
        int id;
        float (Unit::*get)() const;
    } getters[] = {
        {property::Attack, &Unit::getDemageBasic},
        {property::Defense, &Unit::getDefenseBasic},
        {property::Hp, &Unit::getHpMaxBasic},
        {property::Remit, &Unit::getRemitBasic},
        {property::Dodge, &Unit::getDodgeBasic},
        {property::AttackSpeed, &Unit::getActionMaxBasic},
        {property::Range, &Unit::getAttackRangeBasic},
        {property::LifeSteal, &Unit::getBloodRateBasic},
        {property::EnergyRate, &Unit::getEnergyRateBasic},
        {property::CurePoint, &Unit::getCurePointBasic},
        {property::SneakDamage, &Unit::getSneakBasic},
        {property::CaromDamage, &Unit::getCaromDemageBasic},
        {property::ChargeDistance, &Unit::getChargeBasic},
        {property::MountHp, &Unit::getApMaxBasic},
        {property::PetDamage, &Unit::getTrainBasic},
        {property::CritRate, &Unit::getCritRateBasic},
        {property::CritDamage, &Unit::getCritDemageBasic},
        {property::PoisonDamage, &Unit::getPoisonDemageBasic},
        {property::Strength, &Unit::getStrBasic},
        {property::Dexterity, &Unit::getDexBasic},
        {property::Intelligence, &Unit::getIntBasic},
    };
    const Getter* getter = findRow(getters, &Getter::id, id);
    // The fraction is cut off, not rounded: 12.9 becomes 12.
    return getter ? static_cast<int>((figure.*getter->get)()) : 0;
}

int mainOutputOf(const VU5UnitModel& model) {
    return model.isHeal() ? property::CurePoint : property::Attack;
}

std::vector<int> getPropersArray(const VU5UnitModel& model) {
    using namespace property;
    // The order here is the order of the rows on the card. Mount hit points must follow Hp,
    // because updatePropers draws them as an addition to the row above, and their presence is also
    // how it recognises a mounted unit.
    if (model.isKnight() && model.type != unit::DragonKnight)
        return {mainOutputOf(model), Hp, MountHp, Defense, Range, AttackSpeed};
    return {mainOutputOf(model), Hp, Defense, Range, AttackSpeed};
}

// The special rows of the introduction, by unit type. An empty list tells updateIntroducePanel to
// leave out the heading as well.
std::vector<int> getSpecialPropersArray(int type) {
    using namespace unit;
    switch (type) {
    case HeavySwordman:
    case LightBlade: return {property::CaromDamage};
    case Cavalry:
    case HolyKnight: return {property::ChargeDistance};
    case Berserker: return {property::LifeSteal};
    case Guard: return {property::Remit};
    case Ranger:
    case WindWalker: return {property::PoisonDamage};
    case Trainer: return {property::PetDamage};
    case Sniper: return {property::CritDamage};
    case Assassin:
    case Stalker:
    case Pirate:
    case Shadower:
    case ShadowSong: return {property::SneakDamage};
    case Bard: return {property::SneakDamage, property::Dodge};
    case PhantomBlade: return {property::SneakDamage, property::CritDamage};
    default: return {};
    }
}

// The classes are tested in turn and the first match decides. The -1 equals no property id, so no
// stat is highlighted for a unit outside these classes.
int mainStatOf(const VU5UnitModel& model) {
    if (model.isFighter())
        return property::Strength;
    if (model.isArcher() || model.isRogue())
        return property::Dexterity;
    return model.isMage() || model.isPriest() ? property::Intelligence : -1;
}

std::string iconOf(int id) {
    return fmt::format("proper{}.png", id);
}

/// A value without the property's name, as a percentage where it is one.
std::string valueText(int id, int value) {
    const std::string text = VU5EquipModel::getEquipProperDescribe(id, value);
    // Keeps what follows the first plus sign, so "Hp+12" becomes "12". Without a plus sign find
    // returns npos, which wraps to 0 when 1 is added, and the whole text is kept.
    return text.substr(text.find('+') + 1);
}

/// Writes one column of the introduction, downwards from the origin.
struct Column {
    // The label hangs from the pen by its top left corner, so taking off its height puts the rule
    // right beneath the text, whatever the font makes of it.
    void heading(const std::string& text, const char* rule) {
        pen.y -= 12;
        pen.y -= makeLabel(text, {.size = 25, .color = Golden, .anchor = {0, 1}, .position = pen}, page)
                     ->getContentSize()
                     .height;
        addPicture(rule, {0, 1}, pen);
        pen.y -= 8;
    }

    // Each line takes a fixed 35 units, with icon and text both centred 16 below the pen. The text
    // does not wrap, so it has to fit on one line.
    void line(int id, const std::string& text, Color plain) {
        addPicture(iconOf(id), CentreAnchor, pen + Point{15, -16});
        Label* label = makeLabel({}, {.size = 20, .anchor = {0, 0.5f}, .position = pen + Point{35, -16}}, page);
        GameDataUtils::setLabelRich(label, text, Color::White, plain);
        pen.y -= 35;
    }

    void values(const VU5UnitLayer& figure, const std::vector<int>& ids) {
        for (const int id : ids) {
            int value = getPropersNum(figure, id);
            // Turns the action maximum into a rate: an interval of 2 and a maximum of 500 show
            // 1000 * 2 / 500 = 4. The test on the truncated value keeps the division from meeting
            // zero.
            if (id == property::AttackSpeed && value > 0)
                value = static_cast<int>(1000 * figure.model.getInterval() / figure.getActionMaxBasic());
            else if (id == property::ChargeDistance)
                value += static_cast<int>(figure.getChargetDistance());
            line(id, fmt::format("{}: #2C{}#2C", VU5EquipModel::getEquipProperName(id), valueText(id, value)), Golden);
        }
    }

    void perk(const std::string& text) {
        // Expects a title and a description with one colon between them, since just the first and
        // last parts are used. A text that splits into nothing takes no room in the column.
        const std::vector<std::string> parts = GameDataUtils::split(text, ":");
        if (parts.empty())
            return;
        Label* label = makeLabel({}, {.size = 20, .width = 430, .anchor = {0, 1}, .position = pen}, page);
        GameDataUtils::setLabelRich(label, fmt::format("#2C{}:#2C {}", parts.front(), parts.back()), Green,
                                    Color::White);
        // Descriptions wrap at 430 units, so the step down depends on the measured height.
        pen.y -= label->getContentSize().height + 10;
    }

    void addPicture(const std::string& picture, Point anchor, Point place) const {
        auto* sprite = make<Sprite>(picture);
        sprite->setAnchorPoint(anchor);
        sprite->setPosition(place);
        page->addChild(sprite);
    }

    // Shared by both columns; pictures and labels become its children.
    Node* page;
    // Starts near y 0 and sinks below it, so -pen.y tells how deep the column has grown.
    Point pen;
};

} // namespace

void VU5HeroPanel::updatePropers() {
    const std::vector<int> ids = getPropersArray(*global().getModel(currentRole));
    const bool mounted = listHas(ids, property::MountHp);
    // Six steps for a mounted unit add up to 170, close to the 175 of five steps of 35, so both
    // layouts fill about the same space. The short third step draws mount hit points up to the Hp
    // row.
    constexpr float mountedSteps[] = {31, 31, 24, 28, 28, 28};
    float y = 557;
    for (int index = 0; index < std::ssize(mountedSteps); ++index) {
        const NodeIndex row = card.in(fmt::format("proper{}", index + 1));
        // The card has six row nodes and an unmounted unit uses five. Visibility is set both ways
        // because the same nodes serve the next unit.
        row.root()->setVisible(index < std::ssize(ids));
        if (!row.root()->isVisible())
            continue;
        const int id = ids[index];
        const int value = getPropersNum(*heroUnit, id);
        // Mount hit points get a plus sign in place of the icon, and the text moves left from 20
        // to -10 to take up the icon's room.
        const bool addition = id == property::MountHp;
        y -= mounted ? mountedSteps[index] : 35;
        row.root()->setPositionY(y);
        row.setVisible("icon", !addition);
        row.setImage("icon", iconOf(id));
        row.node("value")->setPositionX(addition ? -10 : 20);
        row.setText("value", id == property::AttackSpeed ? VU5UnitLayer::getIntervalString(value)
                                                         : (addition ? "＋  " : "") + valueText(id, value));
    }
}

// Lays the text out on a fresh page, downwards from y 0, and only then measures it and puts it
// into the scroll view. It reads heroUnit, so showFigure must have set the figure up for
// currentRole beforehand.
void VU5HeroPanel::updateIntroducePanel() {
    using namespace property;
    const VU5UnitModel& model = *global().getModel(currentRole);
    Node* page = make<Node>();
    Column left{page, {20, -5}};
    for (const std::string& perk : {model.perk1, model.perk2, model.perk3})
        left.perk(perk);

    left.heading("属性", "longbar.png");
    const std::string growths[] = {model.strengthText, model.agilityText, model.intelligenceText};
    // Runs over the ids, so strength, dexterity and intelligence must be consecutive and in the
    // order of growths; their names are texts 1395 to 1397.
    for (int id = Strength; id <= Intelligence; ++id)
        left.line(id,
                  fmt::format("{} #2C{}#2C ({}) ", allText(StrengthText + id - Strength), getPropersNum(*heroUnit, id),
                              growths[id - Strength]),
                  id == mainStatOf(model) ? Green : Golden);

    // Made at this point because it copies the left pen just after the full-width stat lines. Both
    // columns then start level, the right one at x 20 + 223 = 243.
    Column right{page, left.pen + Point{223, 0}};
    left.heading("攻击", "shortbar.png");
    left.values(*heroUnit, {mainOutputOf(model), AttackSpeed, Range, CritRate, EnergyRate});
    right.heading(allText(DefenceText), "shortbar.png");
    right.values(*heroUnit, {Hp, Defense});
    if (const std::vector<int> specials = getSpecialPropersArray(currentRole); !specials.empty()) {
        right.heading(allText(SpecialText), "shortbar.png");
        right.values(*heroUnit, specials);
    } else if (currentRole == unit::SoulMage) {
        right.heading(allText(SpecialText), "shortbar.png");
        right.line(Attack, fmt::format("攻击成长: #2C{}#2C", static_cast<int>(heroUnit->getSoulMageAttackGrow())),
                   Golden);
    }

    auto* list = ui.get<ScrollView>("scrolllist");
    const Size view = list->getContentSize();
    // The pens are below zero, hence the signs. If the left column ends at -620, the right at -480
    // and the view is 500 high, the height is 620, and lifting the page by it brings its top to
    // the top of the container.
    const float height = std::max({view.height, -left.pen.y, -right.pen.y});
    list->removeAllChildren();
    list->setInnerContainerSize({view.width, height});
    page->setPositionY(height);
    list->addChild(page);
    // Has to follow the new inner size, or the list would scroll by the height of the previous
    // unit's text.
    list->scrollToTop();
}
