/*
 * Derives quality, lock state, texts and a sorting score from the plain fields of one item record.
 * The addition text is the shared format: processMagicAddition keeps just the enchanted entries as
 * text, while parseAddition splits well-formed entries into numbers and marks the enchanted ones.
 * The score also needs the equipment's model and the hero's current grade.
 */
#include "model/item/VU5ItemStruct.h"

#include "app/VU5Global.h"
#include "model/equip/VU5EquipModel.h"
#include "model/item/VU5ItemInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "util/CsvTools.h"

namespace {
constexpr int UnknownQualityText = 38;
constexpr int FirstQualityText = 39;
} // namespace

void VU5ItemStruct::initQuality() {
    quality = VU5ItemInfo::getStuffsQuality(resID);
}

bool VU5ItemStruct::isEquipLock() const {
    return equipLock && VU5ItemInfo::isEquip(resID);
}

// "5:10|m,7:3" leaves "7:3": the tag before the comma is dropped and untagged entries are passed
// over.
void VU5ItemStruct::processMagicAddition(const std::string& additionText) {
    magicAddition.clear();
    for (const std::string& entry : split(additionText, "|"))
        if (const std::vector<std::string> pieces = split(entry, ","); pieces.size() >= 2)
            magicAddition += (magicAddition.empty() ? "" : "|") + pieces[1];
    if (!magicAddition.empty())
        hasMagic = true;
}

std::string VU5ItemStruct::getQualityString() const {
    if (quality == quality::God)
        return "品质 神器";
    return allText(isBetween(quality, quality::White, quality::Legend) ? FirstQualityText + quality
                                                                       : UnknownQualityText);
}

int VU5ItemStruct::reckonEquipPoint(int heroIndex) const {
    const VU5EquipModel* model = global().getEquipMod(resID);
    if (!model)
        return 0;

    // A piece of exactly the hero's grade comes first, then those he has outgrown, then those he cannot wear yet.
    const int maxGrade = VU5TowerInfo::getTowerMaxGrade(heroIndex);
    const int gradesAbove = towerInfo().getTowerGrade(heroIndex) - model->level;
    if (gradesAbove == 0)
        return maxGrade * 10'000'000 + quality * 10;
    // For a hero of grade 5 with 12 as maximum, level 5 scores 120,000,000, level 3 1,100,000 and
    // level 7 980,000, each plus ten times the quality.
    const int closeness = gradesAbove < 0 ? gradesAbove : maxGrade - gradesAbove;
    return 1'000'000 + closeness * 10'000 + quality * 10;
}

std::string VU5ItemStruct::getItemString() const {
    return fmt::format("{};{};{};{}", resID, snId, addition, quality);
}

std::vector<AddedProperty> parseAddition(const std::string& additionText) {
    std::vector<AddedProperty> entries;
    for (const std::string& entry : split(additionText, "|")) {
        const std::vector<std::string> tagged = split(entry, ",");
        const bool enchanted = tagged.size() > 1;
        // From "m,7:3" only "7:3" is split further; atoi then reads a part that is no number as 0.
        const std::vector<std::string> numbers = split(enchanted ? tagged[1] : entry, ":");
        if (numbers.size() >= 2)
            entries.push_back({std::atoi(numbers[0].c_str()), std::atoi(numbers[1].c_str()), enchanted});
    }
    return entries;
}
