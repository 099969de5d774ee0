/*
 * Brackets the drawing of the whole subtree with a clip region that the renderer holds from push
 * to pop. The outlines are rebuilt at each draw, so a stencil that has moved or changed its
 * polygons counts at once.
 */
#include "engine/render/ClippingNode.h"

#include "engine/render/DrawNode.h"
#include "engine/render/Renderer.h"
#include "engine/render/paint/Shape.h"

namespace engine {

std::vector<std::vector<Point>> ClippingNode::worldOutlines(const Transform& toWorld) const {
    std::vector<std::vector<Point>> outlines;
    if (const auto* drawn = dynamic_cast<const DrawNode*>(getStencil())) {
        for (const DrawNode::Polygon& polygon : drawn->getPolygons())
            outlines.push_back(polygon.corners);
    } else {
        outlines.push_back(cornersOf({{}, stencil ? stencil->getContentSize() : getContentSize()}));
    }
    // Corners start in the stencil's own space, so its transform is applied first and this node's
    // after it, as for a child.
    const Transform transform = stencil ? toWorld * stencil->getNodeToParentTransform() : toWorld;
    for (std::vector<Point>& outline : outlines)
        for (Point& corner : outline)
            corner = transform.apply(corner);
    return outlines;
}

void ClippingNode::drawWithChildren(Renderer& renderer, const DrawState& state) {
    renderer.pushClip(worldOutlines(state.transform), inverted);
    Node::drawWithChildren(renderer, state);
    renderer.popClip();
}

} // namespace engine
