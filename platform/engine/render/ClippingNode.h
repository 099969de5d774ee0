#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only inside a stencil or, inverted, only outside it. The stencil is placed like a child but
/// never drawn: a draw node gives its polygons, whatever their colour, and any other node its box. Without a stencil
/// the clipping node's own box is used.
class ClippingNode : public Node {
public:
    explicit ClippingNode(Node* stencil = nullptr) : stencil(stencil) {}

    void setStencil(Node* node) { stencil = node; }
    Node* getStencil() const { return stencil.get(); }
    void setInverted(bool value) { inverted = value; }
    bool isInverted() const { return inverted; }

protected:
    void drawWithChildren(Renderer& renderer, const DrawState& state) override;

private:
    std::vector<std::vector<Point>> worldOutlines(const Transform& toWorld) const;

    Strong<Node> stencil;
    bool inverted = false;
};

} // namespace engine
