#pragma once

#include "app/Engine.h"
#include "app/ids/SceneTag.h"

class BaseLayer;

enum class SCENE_SET_MODE { Push = 0, Replace = 1, First = 2 };

/// The holder through which every scene is switched. It mirrors the director's stack, but a scene is current here from
/// the moment it is set, while the director changes over at the end of the step.
class BaseScene {
public:
    static BaseScene* getInstance();

    Scene* getCurrentScene() const { return stack.empty() ? nullptr : stack.back().get(); }
    /// The layer of the current screen, or null.
    BaseLayer* getCurrentLayer() const;

    void setCurrentScene(Scene* scene, SCENE_SET_MODE mode);
    /// Returns to the scene below the top one, if there is one.
    void popScene();
    /// Returns to the lowest scene with that tag, if there is one.
    void popToScene(SceneTag tag);
    /// The place of the lowest scene with that tag, from the bottom; -1 when there is none.
    int indexOf(SceneTag tag) const;

private:
    void keepLowest(int count);

    std::vector<Strong<Scene>> stack;
};

bool isCurrentScene(SceneTag tag);
/// Whether a node hangs somewhere below the current scene.
bool isOnCurrentScreen(const Node* node);

/// The layer of the current screen; null when there is none or it is no `LayerType`.
template <class LayerType = BaseLayer>
LayerType* currentLayer() {
    return dynamic_cast<LayerType*>(BaseScene::getInstance()->getCurrentLayer());
}

/// Switches to a new scene that holds a layer which is already initialised.
void showScene(SceneTag tag, BaseLayer* layer, SCENE_SET_MODE mode = SCENE_SET_MODE::Replace);

/// Switches to a new screen and returns its layer. When the layer's `init` fails, nothing changes and null is returned.
template <class LayerType>
LayerType* showScene(SceneTag tag, SCENE_SET_MODE mode = SCENE_SET_MODE::Replace, Ref* data = nullptr) {
    LayerType* layer = make<LayerType>();
    if (!layer->init(data))
        return nullptr;
    showScene(tag, layer, mode);
    return layer;
}
