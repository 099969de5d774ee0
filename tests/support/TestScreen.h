#pragma once

#include "framework/BaseLayer.h"
#include "framework/BaseScene.h"
#include "support/TestEngine.h"

/// A fresh engine with an empty game screen on stage, for what is drawn on the current layer.
class TestScreen : public TestEngine {
public:
    TestScreen() { switchScreen(); }

    BaseLayer* switchScreen(SceneTag tag = SceneTag::Camp) {
        BaseLayer* layer = showScene<BaseLayer>(tag);
        step();
        return layer;
    }
    using TestEngine::tap;
    /// Taps the middle of the first node of that name.
    void tap(std::string_view name) { tap(NodeIndex{scene()}.node(name)->getWorldBoundingBox().centre()); }

    /// The texts that can be seen, back to front.
    std::vector<std::string> texts() const {
        std::vector<std::string> found;
        collectTexts(*scene(), found);
        return found;
    }

private:
    static void collectTexts(const Node& node, std::vector<std::string>& found) {
        if (!node.isVisible())
            return;
        if (!node.visibleText().empty())
            found.push_back(node.visibleText());
        for (const Node* child : node.getChildren())
            collectTexts(*child, found);
    }
};
