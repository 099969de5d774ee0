#pragma once

#include "app/Engine.h"
#include "app/ids/TechIds.h"
#include "model/tech/VU5TechModel.h"

#include <array>

/// The player's technology tree: seven pages of technologies, and the points that pay for them.
class VU5TechInfo : public Ref {
public:
    static constexpr int PageCount = 7;

    /// Fills the pages anew, with nothing researched.
    void initTechModels();
    /// Null for an unknown id, which reads as level 0 and cannot be set.
    const VU5TechModel* getTechModel(int id) const;
    int getTechLevel(int id) const;
    void setTechLevel(int id, int level);
    bool isLearnt(int id) const { return getTechLevel(id) > 0; }

    /// Whether the god equipment can be forged.
    bool isFormulaOpen(int itemId) const;
    /// The hero that a technology awakens, and the job that a hero awakens into; -1 for none.
    static int getHeroType(int techId);
    static int getHeroJob(int heroType);
    static int getResetDiamondCost() { return 100; }

    int getTechPoints() const { return totalPoints; }
    void setTechPoints(int points) { totalPoints = points; }
    int getUsedPoints() const { return usedPoints; }
    void setUsedPoints(int points) { usedPoints = points; }
    int getSurplusPoints() const { return totalPoints - usedPoints; }
    int getNorePoints() const { return norePoints; }
    void setNorePoints(int points) { norePoints = points; }

    // Where the points came from
    int getStagePoints() const { return stagePoints; }
    void setStagePoints(int points) { stagePoints = points; }
    int getPayPoints() const { return payPoints; }
    void setPayPoints(int points) { payPoints = points; }
    int getOtherPoints() const { return otherPoints; }
    void setOtherPoints(int points) { otherPoints = points; }

    // Progress towards the next point
    int getPercentMember() const { return percentMember; }
    void setPercentMember(int value) { percentMember = value; }
    int getPercentMax() const { return percentMax; }
    void setPercentMax(int value) { percentMax = value; }

    std::array<std::vector<VU5TechModel>, PageCount> techPages;
    std::array<int, PageCount> maxColumns{}; ///< The width of each page.

private:
    int totalPoints = 0;
    int usedPoints = 0;
    int norePoints = 0;
    int stagePoints = 0;
    int payPoints = 0;
    int otherPoints = 0;
    int percentMember = 0;
    int percentMax = 0;
};
