/*
 * Turns two XML files into tutorial steps and stage dialogues, and finds portrait numbers for
 * speakers. Both files are read through Element, whose defaults let missing attributes and damaged
 * files end in plain values or empty lists instead of errors. Tutorial steps are parsed anew on
 * each call and sorted, while the dialogues are loaded at the first request and kept. The portrait
 * search does not touch the files: it goes by the player's role, the guide's name from the text
 * table, and a fixed list.
 */
#include "scenes/dialogue/VU5ConfigDataManager.h"

#include "app/VU5Global.h"
#include "app/ids/UnitIds.h"
#include "model/player/VU5PlayerInfo.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"

#include <tinyxml2.h>

namespace {

/// An element of a file; what it lacks reads as empty, -1 or false.
class Element {
public:
    explicit Element(const tinyxml2::XMLElement* element) : element(element) {}

    // Works without an element too and then returns an empty list, which is how an empty document
    // passes through the loops. The attribute readers below need a real element, so use them on
    // children only. Tag names are not checked.
    std::vector<Element> children() const {
        std::vector<Element> list;
        for (auto* child = element ? element->FirstChildElement() : nullptr; child; child = child->NextSiblingElement())
            list.emplace_back(child);
        return list;
    }
    std::string text(const char* name) const { return element->Attribute(name) ? element->Attribute(name) : ""; }
    int number(const char* name) const { return element->Attribute(name) ? GameDataUtils::string2Int(text(name)) : -1; }
    // Only the exact spelling counts: "True" and "1" read as false.
    bool flag(const char* name) const { return text(name) == "true"; }

private:
    // Points into the XMLDocument, so an Element must not outlive it. The readers therefore keep
    // the document as a local variable next to their loop.
    const tinyxml2::XMLElement* element;
};

Element rootOf(std::string_view text, tinyxml2::XMLDocument& document) {
    // The size is passed along because a string_view need not end in a zero.
    document.Parse(text.data(), text.size());
    return Element{document.FirstChildElement()};
}

Element rootOf(const char* file, tinyxml2::XMLDocument& document) {
    // A missing file is parsed as empty text, which tinyxml2 reports as an error, so the one check
    // below covers missing and damaged files. The parser copies the text, so the temporary string
    // may go afterwards.
    const Element root = rootOf(files().read(file).value_or(""), document);
    if (document.Error())
        logWarning("{} is missing or damaged", file);
    return root;
}

dialogueInfoData readDialogue(const Element& dialogue) {
    dialogueInfoData record{dialogue.flag("isBegan"), dialogue.flag("isEnd"), dialogue.number("isWave")};
    for (const Element& line : dialogue.children())
        record.lines.push_back({line.text("name"), line.flag("forward"), line.text("txt")});
    return record;
}

constexpr int GuidePortrait = 6;

// Names must match the dialogue file's speakers exactly. Several speakers may share a portrait, as
// the four 树精 with a letter do with 24.
constexpr std::pair<std::string_view, int> portraits[] = {
    {"炼金游侠", 1},
    {"圣骑士", 2},
    {"噬魂者", 3},
    {"战士", 5},
    {"蔷薇剑姬", 7},
    {"小丑", 8},
    {"剑士", 9},
    {"神射手", 10},
    {"卫士", 11},
    {"巫师", 12},
    {"祭司", 13},
    {"村民", 14},
    {"强盗", 15},
    {"盗贼", 16},
    {"村长", 17},
    {"强盗首领", 18},
    {"地精伐木公司雇员", 19},
    {"死灵法师", 20},
    {"咒术师", 21},
    {"神偷", 22},
    {"游侠", 23},
    {"树精A", 24},
    {"树精B", 24},
    {"树精C", 24},
    {"树精D", 24},
    {"鱼人", 25},
    {"树精长老", 26},
    {"精灵龙", 27},
    {"魔化首领", 28},
    {"海盗大副", 29},
    {"海盗酒鬼", 30},
    {"海盗船长", 31},
};

} // namespace

std::vector<VU5GuideData> VU5ConfigDataManager::loadGuideInfo() {
    std::vector<VU5GuideData> steps = readGuideInfo(files().read("guide.xml").value_or(""));
    if (steps.empty())
        logWarning("guide.xml is missing, damaged or empty");
    return steps;
}

std::vector<VU5GuideData> VU5ConfigDataManager::readGuideInfo(std::string_view xml) {
    tinyxml2::XMLDocument document;
    std::vector<VU5GuideData> steps;
    for (const Element& step : rootOf(xml, document).children())
        steps.push_back({step.number("sequence"), step.text("instanceName"), step.number("subSeq"), step.text("text"),
                         step.flag("finishImmediately"), step.number("section"), step.text("extraData"),
                         step.flag("skip")});
    // Stable, so steps with the same sequence number keep their order in the file. A step without
    // a number has -1 and comes before the numbered ones.
    std::ranges::stable_sort(steps, {}, &VU5GuideData::sequence);
    return steps;
}

/// Of chapters or stages with the same id, the first counts.
std::map<int, VU5ConfigDataManager::Stages> VU5ConfigDataManager::loadDialogueInfo() {
    tinyxml2::XMLDocument document;
    std::map<int, Stages> loaded;
    for (const Element& chapter : rootOf("dialogue.xml", document).children()) {
        Stages stages;
        for (const Element& stage : chapter.children()) {
            std::vector<dialogueInfoData> dialogues;
            std::ranges::transform(stage.children(), std::back_inserter(dialogues), readDialogue);
            stages.emplace(stage.number("stageID"), std::move(dialogues));
        }
        // emplace leaves an existing entry alone, which makes the first chapter count; an
        // assignment would let the last one win.
        loaded.emplace(chapter.number("chapterID"), std::move(stages));
    }
    return loaded;
}

std::vector<dialogueInfoData> VU5ConfigDataManager::getDialogueInfo(int chapter, int stage) {
    // The optional tells "not read yet" from "read and empty", so a missing file is tried and
    // logged once, not at every stage.
    if (!chapters)
        chapters = loadDialogueInfo();
    // An unknown chapter or stage gets an empty entry and so yields no dialogues. The caller
    // receives a copy.
    return (*chapters)[chapter][stage];
}

int VU5ConfigDataManager::getUnitId(const std::string& name) {
    // The hero has no fixed portrait: it is 1 or 2 for these two roles, the same as in the list
    // above, and 0 for any other.
    if (name == "主角")
        return playerInfo().role == unit::WindWalker ? 1 : playerInfo().role == unit::HolyKnight ? 2 : 0;
    // Compared apart from the list because this name comes from the text table and may change with
    // it.
    if (name == guideName())
        return GuidePortrait;
    for (const auto& [speaker, portrait] : portraits)
        if (speaker == name)
            return portrait;
    return -1;
}

std::string VU5ConfigDataManager::guideName() {
    constexpr int GuideNameText = 44;
    return allText(GuideNameText);
}
