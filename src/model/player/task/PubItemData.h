#pragma once

#include "engine/core/Ref.h"
#include "net/Reply.h"

#include <string>
#include <string_view>
#include <vector>

/// The kinds of the tavern's dispatch tasks.
enum class oldTaskType { Kill, FindItem, Defence, Bounty, Escort, WinBattles, EndlessTrial, TreasureHunt, Arena };

/// How the tavern shows a kind of task.
struct TavernTaskKind {
    std::string_view title;
    std::string_view description;
    std::string_view picture;
    bool claimedInTavern; ///< the others are rewarded where they are done
};

/// The look of a kind; none for a kind the tavern does not know.
const TavernTaskKind* tavernTaskKind(oldTaskType kind);

/// One of the small dispatch tasks that the tavern lists. The server keeps them; VU5TaskManager holds the last list.
class PubItemData : public engine::Ref {
public:
    static PubItemData* create(int caseId, std::string snId, oldTaskType taskType, bool finished, std::string titleId);
    /// A record for each element of a reply's task list whose kind the tavern knows.
    static std::vector<engine::Strong<PubItemData>> readList(ReplyValue list);

    /// Whether the progress has reached the target, whatever the server's flag says.
    bool isFinish() const { return valNow >= valMax; }
    /// Progress that a battle has yet to report.
    int getTempNum() const { return tempNum; }
    void setTempNum(int number) { tempNum = number; }

    int caseId = 0;
    std::string snId;
    oldTaskType taskType = oldTaskType::Kill;
    int valNow = 0;
    int valMax = 0;
    bool finished = false; ///< the server's word, which decides whether the reward can be claimed
    std::string titleId;
    std::string gold = "0";
    std::string diamond = "0";
    std::string food = "0";
    std::string honor = "0";
    std::string ext1 = "0";
    std::string ext2 = "0";

private:
    int tempNum = 0;
};
