/*
 * Picks the frame picture by quality, counted from Green, and hides the frame if the list has
 * none.
 */
#include "panels/common/QualityFrame.h"

#include "app/ids/EquipIds.h"
#include "model/item/VU5ItemInfo.h"
#include "tables/data/Lookup.h"

void showQualityFrame(ImageView* frame, int itemId, int itemQuality) {
    constexpr const char* frames[] = {"bagGood.png", "bagExcellent.png", "bagEpic.png", "bagLegend.png", "bagGod.png"};
    const auto* picture = rowAt(frames, itemQuality - quality::Green);
    // A high legend equip has its own picture in place of the usual legend one.
    const bool awakened = itemQuality == quality::Legend && VU5ItemInfo::isLegendHighEquip(itemId);
    frame->setVisible(picture != nullptr);
    if (picture)
        frame->loadTexture(awakened ? "bagLegendHigh.png" : *picture);
}
