#pragma once

#include "app/Engine.h"
#include "scenes/dialogue/contentData.h"
#include "scenes/guide/VU5GuideData.h"

/// Lines that are played together, and when.
struct dialogueInfoData {
    bool isBegan = false;
    bool isEnd = false;
    /// -1 for none.
    int isWave = -1;
    std::vector<contentData> lines;
};

/// Reads the tutorial's steps from "guide.xml" and the stages' dialogues from "dialogue.xml".
class VU5ConfigDataManager : public Ref {
public:
    static VU5ConfigDataManager* getInstance() { return &singleton<VU5ConfigDataManager>(); }

    /// In the order of their sequence numbers; none when the file is missing or damaged.
    static std::vector<VU5GuideData> loadGuideInfo();
    /// The same from the text of such a file.
    static std::vector<VU5GuideData> readGuideInfo(std::string_view xml);
    /// In the order of the file.
    std::vector<dialogueInfoData> getDialogueInfo(int chapter, int stage);

    /// The number of a speaker's portrait, or -1.
    static int getUnitId(const std::string& name);
    /// The name of the character who guides the player.
    static std::string guideName();

private:
    using Stages = std::map<int, std::vector<dialogueInfoData>>;

    static std::map<int, Stages> loadDialogueInfo();

    std::optional<std::map<int, Stages>> chapters;
};
