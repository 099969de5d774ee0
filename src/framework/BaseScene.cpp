/*
 * Switches scenes through the director and repeats each change on a stack of its own, from which
 * the current scene and layer are read. showScene wraps a layer in a tagged scene, and the tag is
 * what popToScene later searches for. Both ways back end in keepLowest, which cuts the two stacks
 * to the same height.
 */
#include "framework/BaseScene.h"

#include "framework/BaseLayer.h"

BaseScene* BaseScene::getInstance() {
    return &singleton<BaseScene>();
}

BaseLayer* BaseScene::getCurrentLayer() const {
    const Scene* scene = getCurrentScene();
    if (!scene || scene->getChildrenCount() == 0)
        return nullptr;
    return dynamic_cast<BaseLayer*>(scene->getChildren().back());
}

void BaseScene::setCurrentScene(Scene* scene, SCENE_SET_MODE mode) {
    if (mode == SCENE_SET_MODE::First) {
        director().runWithScene(scene);
    } else if (mode == SCENE_SET_MODE::Push) {
        director().pushScene(scene);
    } else {
        director().replaceScene(scene);
        // The new scene takes the place of the top one, so the height stays the same; on an empty
        // stack it becomes the first.
        if (!stack.empty())
            stack.pop_back();
    }
    stack.emplace_back(scene);
}

void BaseScene::popScene() {
    keepLowest(static_cast<int>(stack.size()) - 1);
}

void BaseScene::popToScene(SceneTag tag) {
    // A tag at place 1 keeps two scenes. A missing tag gives -1 + 1 = 0, which keepLowest ignores.
    keepLowest(indexOf(tag) + 1);
}

int BaseScene::indexOf(SceneTag tag) const {
    const auto found = std::ranges::find(stack, static_cast<int>(tag), &Scene::getTag);
    return found == stack.end() ? -1 : static_cast<int>(found - stack.begin());
}

void BaseScene::keepLowest(int count) {
    // The last scene has to stay, so popping with one scene left does nothing.
    if (count < 1)
        return;
    stack.resize(count);
    director().popToSceneStackLevel(count);
    textureCache().removeUnusedTextures();
}

bool isCurrentScene(SceneTag tag) {
    const Scene* scene = BaseScene::getInstance()->getCurrentScene();
    return scene && scene->getTag() == static_cast<int>(tag);
}

bool isOnCurrentScreen(const Node* node) {
    const Scene* scene = BaseScene::getInstance()->getCurrentScene();
    // Climbs until it meets the scene or runs out of parents. A null node, or no current scene,
    // ends at null and gives false.
    while (node && node != scene)
        node = node->getParent();
    return node != nullptr;
}

void showScene(SceneTag tag, BaseLayer* layer, SCENE_SET_MODE mode) {
    Scene* scene = make<Scene>();
    scene->setTag(static_cast<int>(tag));
    layer->setTag(0);
    scene->addChild(layer);
    BaseScene::getInstance()->setCurrentScene(scene, mode);
}
