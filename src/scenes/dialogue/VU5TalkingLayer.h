#pragma once

#include "app/Engine.h"

/// A dialogue box with a portrait.
class VU5TalkingLayer : public Layer {
public:
    /// Looks up which dialogues a stage has.
    void setTalkInfo(int chapter, int stage);
    void initDialogueCompent(int layout);
    void setGuideImg(int portrait);
    void setGuideTxt(const std::string& text);

    bool hasEndDialogue = false;
};
