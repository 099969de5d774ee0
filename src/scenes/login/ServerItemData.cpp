/*
 * Reads a server from a reply entry, taking a missing status as open, and picks the picture for
 * its state.
 */
#include "scenes/login/ServerItemData.h"

ServerItemData::ServerItemData(ReplyValue entry)
    : name(entry["name"].text()), url(entry["url"].text()), chatName(entry["chat_name"].text()),
      displayNumber(entry["dsp_id"].toInt()), stateLevel(entry["lev"].toInt()),
      openStatus(entry["status"].toInt(Open)) {}

void ServerItemData::showState(ImageView* image) const {
    constexpr const char* pictures[] = {"server_icon3.png", "server_icon4.png", "server_icon5.png"};
    // Levels count from 1: level 2 shows server_icon4.png, while 0 or 4 has no picture.
    if (stateLevel >= 1 && stateLevel <= std::ssize(pictures))
        image->loadTexture(pictures[stateLevel - 1]);
}
