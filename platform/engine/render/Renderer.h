#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"
#include "engine/render/BlendMode.h"

#include <filesystem>
#include <span>

struct SDL_Window;

namespace engine {

class Node;
struct DrawState;

/// A corner of a triangle: its place in the node, its place in the bitmap (0 to 1 from the top left) and its colour.
struct Vertex {
    Point position;
    Point source;
    Color color{255, 255, 255};
};

/// Draws the running scene into a window or into memory, scaled to fit and with black bars where the shapes differ.
/// Nodes draw through it in their own coordinates. Drawing changes nothing in the game.
class Renderer {
public:
    /// Accelerated on a real graphics card, else in software.
    explicit Renderer(SDL_Window* window);
    /// Off-screen, in software.
    Renderer(int pixelWidth, int pixelHeight);
    ~Renderer();

    /// False if there is nothing to draw on; the reason has been logged, and all drawing is skipped.
    bool isReady() const;
    /// Draws the director's running scene, and the frame statistics if they are switched on.
    void drawFrame();
    /// Draws any tree of nodes as a frame.
    void drawFrame(Node* root, Size designSize);
    /// Shows the frame in the window.
    void present();
    /// The frame just drawn; read it before `present`.
    Bitmap readPixels() const;
    /// Writes the frame just drawn as a PNG file; call it before `present`.
    bool saveScreenshot(const std::filesystem::path& path) const;

    /// Draws a part of a bitmap, measured from its top left corner, at a place in the node.
    void drawBitmap(const DrawState& state, const SharedBitmap& bitmap, const Rect& part, const Rect& place,
                    BlendMode blend = BlendMode::Normal);
    /// Draws triangles, three vertices each. The bitmap may be null.
    void drawTriangles(const DrawState& state, const SharedBitmap& bitmap, std::span<const Vertex> vertices,
                       BlendMode blend = BlendMode::Normal);
    void fillRect(const DrawState& state, const Rect& place, Color color, BlendMode blend = BlendMode::Normal);

    /// Confines drawing to a rectangle in world coordinates until `popClip`. Clips nest.
    void pushClip(const Rect& worldRect);
    /// Confines drawing to the inside of convex outlines in world coordinates, or to all that is outside them.
    void pushClip(const std::vector<std::vector<Point>>& worldOutlines, bool inverted);
    void popClip();

    /// Whether anything drawn at that place in the node could be seen.
    bool isInView(const DrawState& state, const Rect& place) const;
    /// Pixels per design unit.
    float pixelScale() const;

private:
    struct Device;

    void drawStatistics();

    std::unique_ptr<Device> device;
};

} // namespace engine
