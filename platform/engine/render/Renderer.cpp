/*
 * Draws a tree of nodes through SDL. `drawFrame` fits the design area into the output, sets the
 * view transform and the outermost clip, and then visits the root, whose nodes call back into the
 * drawing methods. Each of those combines the view with the node's own transform, skips what
 * cannot be seen, and repeats its SDL call for each box of the current clip. The SDL renderer, the
 * uploaded textures, the clip stack and the counters are shared through `Device`. A finished frame
 * is read back, if at all, before `present`.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/Region.h"
#include "engine/render/Surface.h"
#include "engine/render/paint/Shape.h"
#include "engine/scene/Director.h"

#include <SDL_image.h>

#include <chrono>

namespace engine {
namespace {

// The table is indexed by the enumerator's value, so its order must follow that of `BlendMode`.
SDL_BlendMode toSdl(BlendMode mode) {
    constexpr SDL_BlendMode Modes[] = {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD, SDL_BLENDMODE_MUL};
    return Modes[int(mode)];
}

SDL_Rect toSdl(const Region::Box& box) {
    return {box.left, box.top, box.right - box.left, box.bottom - box.top};
}

/// Whether the current OpenGL context is emulated on the processor, which is slower than drawing in software.
bool isEmulatedGraphics() {
    // The query needs a current OpenGL context, so an accelerated renderer must exist by now. If
    // `glGetString` cannot be found, the answer is false and that renderer is kept.
    constexpr unsigned RendererName = 0x1F01;
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? getString(RendererName) : nullptr;
    return name && std::ranges::any_of(std::array{"llvmpipe", "softpipe", "swrast", "Software"},
                                       [&](const char* emulator) { return SDL_strstr(name, emulator); });
}

SDL_Renderer* createRenderer(SDL_Window* window) {
    if (SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
        if (!isEmulatedGraphics())
            return accelerated;
        SDL_DestroyRenderer(accelerated);
    }
    // The hint must be set before the software renderer asks for the window's surface, or SDL may
    // show that surface through the emulated graphics again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

} // namespace

struct Renderer::Device {
    struct Upload {
        std::weak_ptr<const Bitmap> bitmap;
        SDL_Texture* texture = nullptr;
    };

    // Destroying the SDL renderer also frees its textures, so the uploads need no loop here.
    // `memory` is a member and goes after this body, so it outlives the renderer that draws into
    // it.
    ~Device() {
        if (sdl)
            SDL_DestroyRenderer(sdl);
    }

    Size outputSize() const {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(sdl, &width, &height);
        return {width, height};
    }

    // Uploads a bitmap on its first use and finds it again by address. An expired weak pointer
    // marks a new entry, or an address that a later bitmap has taken over; the old texture is then
    // replaced. Pixels changed in place after the upload would not show.
    SDL_Texture* textureOf(const SharedBitmap& bitmap, Color tint, BlendMode blend) {
        Upload& upload = uploads[bitmap.get()];
        if (upload.bitmap.expired()) {
            if (upload.texture)
                SDL_DestroyTexture(upload.texture);
            upload = {bitmap, SDL_CreateTextureFromSurface(sdl, viewOf(*bitmap).get())};
            SDL_SetTextureScaleMode(upload.texture, SDL_ScaleModeLinear);
        }
        // The texture is shared by all draws of the bitmap, so tint and blend mode are set anew
        // for each one.
        SDL_SetTextureColorMod(upload.texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(upload.texture, tint.a);
        SDL_SetTextureBlendMode(upload.texture, toSdl(blend));
        return upload.texture;
    }

    void dropUnusedUploads() {
        std::erase_if(uploads, [](const auto& entry) {
            const bool unused = entry.second.bitmap.expired();
            if (unused && entry.second.texture)
                SDL_DestroyTexture(entry.second.texture);
            return unused;
        });
    }

    /// SDL clips to one rectangle only, so a clip of several boxes takes a pass for each.
    void drawClipped(auto draw) {
        for (const Region::Box& box : clips.back().getBoxes()) {
            const SDL_Rect rect = toSdl(box);
            SDL_RenderSetClipRect(sdl, &rect);
            draw();
            ++drawCalls;
        }
    }

    Surface memory;
    SDL_Renderer* sdl = nullptr;
    std::unordered_map<const Bitmap*, Upload> uploads;
    /// From design units to pixels.
    Transform view;
    Region::Box viewport{};
    // Never empty, as the drawing methods read its last entry. The first one covers no pixels, so
    // nothing shows until `drawFrame` replaces it.
    std::vector<Region> clips{Region{}};

    int drawCalls = 0;
    int framesCounted = 0;
    std::chrono::steady_clock::time_point countingSince;
    SharedBitmap statistics;
};

Renderer::Renderer(SDL_Window* window) : device(std::make_unique<Device>()) {
    device->sdl = createRenderer(window);
    if (!isReady())
        logError("Cannot draw in the window: {}", SDL_GetError());
}

Renderer::Renderer(int pixelWidth, int pixelHeight) : device(std::make_unique<Device>()) {
    device->memory.reset(SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_RGB888));
    device->sdl = SDL_CreateSoftwareRenderer(device->memory.get());
    if (!isReady())
        logError("Cannot draw {} x {} pixels off-screen: {}", pixelWidth, pixelHeight, SDL_GetError());
}

// Defined here because `Device` is an incomplete type in the header.
Renderer::~Renderer() = default;

bool Renderer::isReady() const {
    return device->sdl != nullptr;
}

void Renderer::drawFrame() {
    drawFrame(director().getRunningScene(), winSize());
    if (isReady() && director().isDisplayStats())
        drawStatistics();
}

void Renderer::drawFrame(Node* root, Size designSize) {
    if (!isReady())
        return;
    const Size output = device->outputSize();
    // The smaller ratio lets the whole design fit. A 960 x 640 design on 1920 x 1080 pixels gets
    // min(2, 1.6875) = 1.6875, is 1620 pixels wide and leaves bars of 150 pixels on either side.
    const float scale = std::min(output.width / designSize.width, output.height / designSize.height);
    const Rect viewport = Rect::around(output.centre(), designSize * scale);
    // Design units count upwards and pixels downwards, hence the negative `d`: y = 0 lands on the
    // viewport's bottom edge.
    device->view = {.a = scale, .d = -scale, .tx = viewport.minX(), .ty = viewport.maxY()};
    device->viewport = Region::Box::of(viewport);
    // Starting a new stack also discards clips that were pushed in the last frame and not popped.
    device->clips = {Region{device->viewport}};
    device->drawCalls = 0;
    device->dropUnusedUploads();

    SDL_RenderSetClipRect(device->sdl, nullptr);
    SDL_SetRenderDrawColor(device->sdl, 0, 0, 0, 255);
    SDL_RenderClear(device->sdl);
    if (root)
        root->visit(*this, {});
}

// Runs after the scene, so the draw count covers the scene but not this panel. The text is
// rendered anew only every half second, for 30 frames in 0.5 seconds as "60 fps", and its bitmap
// is reused in between.
void Renderer::drawStatistics() {
    const auto now = std::chrono::steady_clock::now();
    const float seconds = std::chrono::duration<float>(now - device->countingSince).count();
    ++device->framesCounted;
    if (!device->statistics || seconds >= 0.5f) {
        const std::string text =
            fmt::format("{:.0f} fps, {} draws", device->framesCounted / seconds, device->drawCalls);
        device->statistics = std::make_shared<Bitmap>(fonts().get({}, 16).render(decodeUtf8(text)));
        device->framesCounted = 0;
        device->countingSince = now;
    }
    const Rect box{0, 0, device->statistics->width, device->statistics->height};
    fillRect({}, box, Color::Black.withAlpha(160));
    drawBitmap({}, device->statistics, box, box);
}

void Renderer::present() {
    if (isReady())
        SDL_RenderPresent(device->sdl);
}

Bitmap Renderer::readPixels() const {
    const Size size = device->outputSize();
    Bitmap bitmap{int(size.width), int(size.height)};
    bitmap.pixels.resize(size_t(bitmap.width) * bitmap.height);
    // The last argument is the length of a row in bytes, so `Color` has to be four bytes in the
    // order red, green, blue, alpha.
    SDL_RenderReadPixels(device->sdl, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                         bitmap.width * sizeof(Color));
    return bitmap;
}

bool Renderer::saveScreenshot(const std::filesystem::path& path) const {
    // The bitmap from `readPixels` is a temporary that lives until the whole condition is
    // evaluated, so it outlasts the writing of the file.
    if (isReady() && IMG_SavePNG(viewOf(readPixels()).get(), path.c_str()) == 0)
        return true;
    logError("Cannot write the screenshot {}: {}", path.string(), SDL_GetError());
    return false;
}

void Renderer::drawBitmap(const DrawState& state, const SharedBitmap& bitmap, const Rect& part, const Rect& place,
                          BlendMode blend) {
    const SDL_Rect source = toSdl(Region::Box::of(part));
    if (SDL_RectEmpty(&source) || !isInView(state, place))
        return;
    const Transform toPixels = device->view * state.transform;
    // Where the node's x and y axes point in pixels. For an upright node at scale 2 they are (2,
    // 0) and (0, -2), so a positive `up.y` below means upside down.
    const Point right{toPixels.a, toPixels.b}, up{toPixels.c, toPixels.d};

    if (right.y == 0 && up.x == 0) {
        // Edges are rounded one by one, so that neighbouring parts leave no seam.
        const SDL_Rect target = toSdl(Region::Box::of(toPixels.apply(place)));
        // The target rectangle has no direction, so a mirrored axis has to be passed on as a flip.
        const auto flip =
            SDL_RendererFlip((right.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (up.y > 0 ? SDL_FLIP_VERTICAL : 0));
        SDL_Texture* texture = device->textureOf(bitmap, state.color, blend);
        if (!SDL_RectEmpty(&target))
            device->drawClipped([&] { SDL_RenderCopyEx(device->sdl, texture, &source, &target, 0, nullptr, flip); });
        return;
    }

    const Size size{place.size.width * right.length(), place.size.height * up.length()};
    // SDL can turn a rectangle but not slant it. The dot product is the cosine of the angle
    // between the axes times their lengths, so this allows them to be about half a degree off a
    // right angle.
    const bool sheared = std::abs(right.x * up.x + right.y * up.y) > 0.01f * right.length() * up.length();
    // Turning works on a copy of the target's size, which a long beam across the screen would make huge.
    const bool huge = std::max(size.width, size.height) > 512;
    if (sheared || huge) {
        // `u` chooses left or right and `v` top or bottom. The top is the low y in the bitmap but
        // the high y in the node. Source places become shares of the bitmap: pixels 32 to 64 of
        // 128 give 0.25 to 0.5.
        const auto corner = [&](int u, int v) {
            return Vertex{
                {u ? place.maxX() : place.minX(), v ? place.minY() : place.maxY()},
                {(u ? part.maxX() : part.minX()) / bitmap->width, (v ? part.maxY() : part.minY()) / bitmap->height}};
        };
        const Vertex quad[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)};
        return drawTriangles(state, bitmap, quad, blend);
    }

    // SDL turns the picture about the target's centre, so the target is laid out unturned around
    // the place's centre.
    const SDL_Rect target = toSdl(Region::Box::of(Rect::around(toPixels.apply(place.centre()), size)));
    // The cross product is negative for unmirrored axes. One flag serves both mirrors, because a
    // left-to-right mirror equals an upside-down flip turned by 180 degrees, and the angle of
    // `right` supplies that turn.
    const SDL_RendererFlip flip = right.x * up.y - right.y * up.x > 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    SDL_Texture* texture = device->textureOf(bitmap, state.color, blend);
    if (!SDL_RectEmpty(&target))
        device->drawClipped(
            [&] { SDL_RenderCopyEx(device->sdl, texture, &source, &target, toDegrees(right.angle()), nullptr, flip); });
}

void Renderer::drawTriangles(const DrawState& state, const SharedBitmap& bitmap, std::span<const Vertex> vertices,
                             BlendMode blend) {
    if (vertices.empty() || state.color.a == 0)
        return;
    const Transform toPixels = device->view * state.transform;
    std::vector<SDL_Vertex> corners;
    for (const Vertex& vertex : vertices) {
        const auto [x, y] = toPixels.apply(vertex.position);
        const auto [r, g, b, a] = vertex.color * state.color;
        // SDL takes source coordinates from 0 to 1 only, so a corner that rounding pushes past the
        // edge is pulled back.
        const SDL_FPoint source{std::clamp(vertex.source.x, 0.f, 1.f), std::clamp(vertex.source.y, 0.f, 1.f)};
        corners.push_back({{x, y}, {r, g, b, a}, source});
    }
    // The colours are already in the corners, so the texture is tinted white lest they count
    // twice. Without a texture, SDL uses the renderer's blend mode set below.
    SDL_Texture* texture = bitmap ? device->textureOf(bitmap, Color::White, blend) : nullptr;
    SDL_SetRenderDrawBlendMode(device->sdl, toSdl(blend));
    device->drawClipped(
        [&] { SDL_RenderGeometry(device->sdl, texture, corners.data(), int(corners.size()), nullptr, 0); });
}

void Renderer::fillRect(const DrawState& state, const Rect& place, Color color, BlendMode blend) {
    if (!isInView(state, place))
        return;
    if (state.transform.b != 0 || state.transform.c != 0) {
        const std::vector<Point> corners = cornersOf(place);
        std::vector<Vertex> quad;
        // Two triangles that share the diagonal from corner 0 to corner 2, which needs the corners
        // in order around the rectangle. `drawTriangles` applies the state's colour, so `color` is
        // passed as it is.
        for (const int index : {0, 1, 2, 0, 2, 3})
            quad.push_back({corners[index], {}, color});
        return drawTriangles(state, nullptr, quad, blend);
    }
    const SDL_Rect target = toSdl(Region::Box::of((device->view * state.transform).apply(place)));
    const auto [r, g, b, a] = color * state.color;
    SDL_SetRenderDrawColor(device->sdl, r, g, b, a);
    SDL_SetRenderDrawBlendMode(device->sdl, toSdl(blend));
    if (!SDL_RectEmpty(&target))
        device->drawClipped([&] { SDL_RenderFillRect(device->sdl, &target); });
}

void Renderer::pushClip(const Rect& worldRect) {
    // Intersecting with the current clip means that a nested clip can only shrink the area. An
    // empty result is pushed as well, so each push still needs its `popClip`.
    device->clips.push_back(device->clips.back().intersected(Region{Region::Box::of(device->view.apply(worldRect))}));
}

void Renderer::pushClip(const std::vector<std::vector<Point>>& worldOutlines, bool inverted) {
    std::vector<std::vector<Point>> outlines = worldOutlines;
    for (std::vector<Point>& outline : outlines)
        for (Point& corner : outline)
            corner = device->view.apply(corner);
    // With no outlines at all, the plain form hides everything and the inverted form leaves the
    // current clip as it is.
    device->clips.push_back(device->clips.back().intersected(Region{device->viewport, outlines, inverted}));
}

void Renderer::popClip() {
    // The frame's own viewport stays at the bottom of the stack, even after one pop too many.
    if (device->clips.size() > 1)
        device->clips.pop_back();
}

bool Renderer::isInView(const DrawState& state, const Rect& place) const {
    const Rect pixels = (device->view * state.transform).apply(place);
    return state.color.a > 0 && pixels.size.width > 0 && pixels.size.height > 0 && device->clips.back().touches(pixels);
}

float Renderer::pixelScale() const {
    return device->view.a;
}

} // namespace engine
