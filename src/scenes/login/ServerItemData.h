#pragma once

#include "app/Engine.h"
#include "net/Reply.h"

/// One of the game servers that the player may choose from.
class ServerItemData : public Ref {
public:
    static constexpr int Open = 100;

    /// From an entry of a reply's server list.
    explicit ServerItemData(ReplyValue entry);

    bool isClosed() const { return openStatus == 0; }
    /// "7区"
    std::string numberText() const { return fmt::format("{}区", displayNumber); }
    /// Shows how busy the server is; a state without a picture leaves the image as it is.
    void showState(ImageView* image) const;

    std::string name;
    std::string url;
    std::string chatName;
    int displayNumber;
    int stateLevel;
    int openStatus;
};
