// What a tutorial shows: the mask, the finger, the guide's panel and speech bubbles.

#include "framework/BaseLayer.h"
#include "framework/BaseScene.h"
#include "framework/Labels.h"
#include "framework/VU5Animate.h"
#include "scenes/dialogue/VU5ConfigDataManager.h"
#include "scenes/guide/VU5GuideEngineManager.h"
#include "util/GameDataUtils.h"

namespace {

Node* currentRoot() {
    const BaseLayer* layer = currentLayer();
    return layer ? layer->rootWidget.get() : nullptr;
}

template <class Element>
void remove(Weak<Element>& element) {
    if (element)
        element->removeFromParent();
    element = nullptr;
}

/// Turns the finger away from its text.
void arrangeFinger(Sprite& finger, Label& text, int position) {
    const Size size = finger.getContentSize();
    finger.setAnchorPoint({position == guidePosition::Left ? 1 : 0, 1});
    finger.setFlippedX(position == guidePosition::Left);
    finger.setFlippedY(position == guidePosition::Above);
    // The point mirrors the anchor, so the text touches the finger from outside. For a finger of
    // 60 by 80, Left puts the middle of the text's right edge at {0, 40}, and Above puts the
    // middle of its lower edge at {30, 80}.
    const auto placeText = [&](Point anchor) {
        text.setAnchorPoint(anchor);
        text.setPosition({(1 - anchor.x) * size.width, (1 - anchor.y) * size.height});
    };
    switch (position) {
    case guidePosition::Left: return placeText({1, 0.5f});
    case guidePosition::Right: return placeText({0, 0.5f});
    case guidePosition::Above: return placeText({0.5f, 0});
    default: return placeText(CentreAnchor);
    }
}

// Leads from the point given to showGuideTipTalk to the middle of the bubble's left edge: Above
// turns {500, 300} into {450, 380}.
Point bubbleOffset(int position) {
    switch (position) {
    case guidePosition::Left: return {-200, 0};
    case guidePosition::Right: return {70, 0};
    case guidePosition::Above: return {-50, 80};
    case guidePosition::Below: return {-50, -50};
    default: return {};
    }
}

} // namespace

Point VU5GuideEngineManager::placeOf(const Node* node) {
    // A position is in the parent's space, so the node must have a parent. Without a root the
    // result stays in world coordinates.
    const Point world = node->getParent()->convertToWorldSpace(node->getPosition());
    return currentRoot() ? currentRoot()->convertToNodeSpace(world) : world;
}

void VU5GuideEngineManager::pointAt(Node* target, int position) {
    pointAt(target, placeOf(target), position);
}

void VU5GuideEngineManager::pointAt(Node* target, Point fingerPoint, int position) {
    // onMaskTouched accepts a touch on the target only while this is set; nextStep clears it
    // before it starts a step.
    targetWidget = target;
    showScreenMask(target);
    showPointer(fingerPoint, nullptr, {}, position);
}

// The mask

void VU5GuideEngineManager::showScreenMask(const Node* widget) {
    // The world box is brought into the root's space, where the mask lies and touches are
    // compared.
    if (const Node* root = currentRoot())
        showScreenMask(root->getNodeToWorldTransform().inverted().apply(widget->getWorldBoundingBox()));
}

void VU5GuideEngineManager::showScreenMask(const Rect& area) {
    Node* root = currentRoot();
    if (!root)
        return;
    // removeScreenMask also empties maskedArea, so the new area has to be stored after it.
    removeScreenMask();
    mask = make<Layout>();
    mask->setName("guideMask");
    mask->setContentSize(root->getContentSize());
    mask->setTouchHandler([this](Widget* panel, TouchType type) { onMaskTouched(*panel, type); });
    root->addChild(mask, ZOrder);
    maskedArea = area;
}

void VU5GuideEngineManager::removeScreenMask() {
    remove(mask);
    maskedArea = {};
}

void VU5GuideEngineManager::onMaskTouched(const Widget& panel, TouchType type) {
    const VU5GuideData* step = getCrtStepGuideData();
    // A step with finishImmediately ends as soon as a finger goes down on the mask, unless the
    // tutorial is paused. Otherwise the finger must be lifted inside the masked area while a
    // target is set.
    const bool endsAtOnce = type == TouchType::Began && step && step->finishImmediately && !isPaused();
    const bool hitsTarget = type == TouchType::Ended && targetWidget &&
                            isMaskedAreaTouched(panel.convertToNodeSpace(panel.getTouchEndPosition()));
    if (endsAtOnce || hitsTarget)
        nextStep();
}

// The finger

void VU5GuideEngineManager::showPointer(Point point, Node* parent, const std::string& text, int position) {
    if (!parent)
        parent = currentLayer();
    if (!parent)
        return;
    // The old finger and wave go only now, so they stay if no parent was found.
    hidePointer();
    // Added before the finger at the same order, so the finger is drawn over it.
    fingerWave = make<Sprite>("fingerAnimate1.png");
    fingerWave->setPosition(point);
    fingerWave->setVisible(false);
    parent->addChild(fingerWave, ZOrder);

    finger = make<Sprite>("finger.png");
    finger->setName("guideFinger");
    finger->setPosition(point);
    arrangeFinger(*finger, *makeLabel(text, {.size = GameConfig::FONT_SIZE_XXXL}, finger), position);
    finger->setScale(1.1f);
    // Each round takes 0.8 seconds: the finger shrinks to 1, sets off the wave and grows back to
    // 1.1. The weak link covers a finger that outlives this object.
    finger->runAction(act::repeatForever(act::sequence(
        act::scaleTo(0.4f, 1),
        [self = Weak{this}] {
            if (self)
                self->figerWaveAnimate();
        },
        act::scaleTo(0.4f, 1.1f))));
    parent->addChild(finger, ZOrder);
}

void VU5GuideEngineManager::figerWaveAnimate() {
    if (!fingerWave)
        return;
    // An older wave is stopped first, or its hide could cut the new one short.
    fingerWave->stopAllActions();
    fingerWave->runAction(
        act::sequence(act::show(), VU5Animate::animateWithSprite("fingerAnimate", 1, 5, 0.3f, false), act::hide()));
}

void VU5GuideEngineManager::hidePointer() {
    remove(finger);
    remove(fingerWave);
}

void VU5GuideEngineManager::hideFinger() {
    // The finger is only made invisible; the next showPointer removes it through hidePointer.
    if (finger)
        finger->setVisible(false);
}

// Texts

void VU5GuideEngineManager::showGuidePanel(Point point, const std::string& text, Node* parent) {
    hideGuidePanel();
    NodeIndex ui;
    guidePanel = ui.load("guidePanel.csb", parent ? parent : currentRoot());
    guidePanel->setPosition(point);
    guidePanel->setLocalZOrder(ZOrder);
    ui.setText("name", VU5ConfigDataManager::guideName());
    ui.setText("text", text);
}

void VU5GuideEngineManager::hideGuidePanel() {
    remove(guidePanel);
}

void VU5GuideEngineManager::showIntroduce(const std::string& text, Point point, Size size) {
    const BaseLayer* layer = currentLayer();
    if (!layer)
        return;
    hideIntroduce();
    auto* label = make<Text>(text, GameConfig::SYSTEM_FONT_NAME, GameConfig::FONT_SIZE_L);
    label->setTextAreaSize(size);
    // A default point stands for the centre of the layer.
    label->setPosition(point == Point{} ? layer->getContentSize().centre() : point);
    layer->rootWidget->addChild(label, ZOrder);
    introduce = label;
}

void VU5GuideEngineManager::hideIntroduce() {
    remove(introduce);
}

void VU5GuideEngineManager::showGuideTipTalk(const std::string& text, Point point, Node* parent, int position,
                                             int zOrder) {
    hideGuideTipTalk();
    auto* bubble = make<ImageView>("teachBg.png");
    Label* label = makeLabel("", {.size = 19}, bubble);
    GameDataUtils::setLabelRich(label, text, {71, 160, 18}, {135, 82, 53});
    // Read after the text is set, since the label's size depends on it. A natural size of 100 by
    // 40 and a text of 250.6 by 60 give a bubble of 270 by 60.
    const Size natural = bubble->getContentSize(), needed = label->getContentSize();
    const Size size{std::floor(std::max(natural.width, needed.width)) + 20, std::max(natural.height, needed.height)};
    bubble->setScale9Enabled(true);
    bubble->setContentSize(size);
    label->setPosition(size.centre());
    bubble->setAnchorPoint({0, 0.5f});
    bubble->setPosition(point + bubbleOffset(position));
    parent->addChild(bubble, zOrder);
    tipTalk = bubble;

    // A long text must not run off the screen.
    const float overhang = bubble->getWorldBoundingBox().maxX() - winSize().width;
    // A right edge at 1000 on a screen 960 wide moves the bubble 40 to the left; one that fits
    // stays. The world box depends on the parent, so this has to follow addChild.
    bubble->setPositionX(bubble->getPositionX() - std::max(overhang, 0.0f));
}

void VU5GuideEngineManager::hideGuideTipTalk() {
    remove(tipTalk);
}
