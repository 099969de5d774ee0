// The cost of drawing a crowded battle frame in software, against the same quads handed straight to SDL in the same
// run. The link wraps SDL's three drawing calls, so that one frame can be written down as it goes to SDL.

#include "bench/CrowdedBattle.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

extern "C" {
// The linker binds the __real_ names to SDL's own functions, while ordinary calls to these three
// land in the __wrap_ functions below.
int __real_SDL_RenderCopyEx(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*, double, const SDL_Point*,
                            SDL_RendererFlip);
int __real_SDL_RenderGeometry(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int);
int __real_SDL_RenderFillRect(SDL_Renderer*, const SDL_Rect*);
}

namespace {

/// One drawing call with the state that SDL applies to it.
struct Quad {
    // The kind decides which fields count: a copy uses both rectangles, angle and flip, geometry
    // its texture and vertices, and a fill the target alone.
    enum class Kind { Copy, Geometry, Fill } kind;
    // Borrowed from the engine, so the texture must still exist whenever the quad is replayed.
    SDL_Texture* texture = nullptr;
    SDL_Rect source{}, target{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    std::vector<SDL_Vertex> vertices;
    // Empty when clipping was off, which differs from a clip rectangle of no size.
    std::optional<SDL_Rect> clip;
    SDL_Color tint{255, 255, 255, 255};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
};

// Set only while CrowdedFrame draws its second frame; at other times it is null and record() keeps
// nothing.
std::vector<Quad>* recording = nullptr;

// SDL keeps tint, blend mode and clip on the texture or the renderer, where a later call may
// change them. The wrappers therefore call this before the real drawing call, to copy the state
// that holds for this quad.
void record(SDL_Renderer* renderer, Quad quad) {
    if (!recording)
        return;
    if (SDL_RenderIsClipEnabled(renderer)) {
        // The optional needs a rectangle inside it before SDL can write through its address.
        quad.clip.emplace();
        SDL_RenderGetClipRect(renderer, &*quad.clip);
    }
    // A copy is tinted by its texture, a fill by the renderer's draw colour, so the same two
    // fields are read from different places.
    if (quad.kind == Quad::Kind::Copy) {
        SDL_GetTextureColorMod(quad.texture, &quad.tint.r, &quad.tint.g, &quad.tint.b);
        SDL_GetTextureAlphaMod(quad.texture, &quad.tint.a);
        SDL_GetTextureBlendMode(quad.texture, &quad.blend);
    } else {
        SDL_GetRenderDrawColor(renderer, &quad.tint.r, &quad.tint.g, &quad.tint.b, &quad.tint.a);
        SDL_GetRenderDrawBlendMode(renderer, &quad.blend);
    }
    recording->push_back(std::move(quad));
}

/// Draws the quads as a program that talks to SDL itself would.
void replay(SDL_Renderer* renderer, const std::vector<Quad>& quads) {
    SDL_RenderSetClipRect(renderer, nullptr);
    // A fill leaves its own draw colour behind, so black must be set again or the next replay
    // would clear to that colour.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const Quad& quad : quads) {
        // Set for each quad, with null where it had no clip, or the previous quad's clip would
        // stay in force.
        SDL_RenderSetClipRect(renderer, quad.clip ? &*quad.clip : nullptr);
        switch (quad.kind) {
        case Quad::Kind::Copy:
            // Quads may share a texture and differ in tint, so its state is set again before each
            // copy.
            SDL_SetTextureColorMod(quad.texture, quad.tint.r, quad.tint.g, quad.tint.b);
            SDL_SetTextureAlphaMod(quad.texture, quad.tint.a);
            SDL_SetTextureBlendMode(quad.texture, quad.blend);
            // The __real_ function bypasses the wrapper, so a replay neither records nor pays for
            // recording.
            __real_SDL_RenderCopyEx(renderer, quad.texture, &quad.source, &quad.target, quad.angle, nullptr, quad.flip);
            break;
        case Quad::Kind::Geometry:
            SDL_SetRenderDrawBlendMode(renderer, quad.blend);
            __real_SDL_RenderGeometry(renderer, quad.texture, quad.vertices.data(), int(quad.vertices.size()), nullptr,
                                      0);
            break;
        case Quad::Kind::Fill:
            SDL_SetRenderDrawColor(renderer, quad.tint.r, quad.tint.g, quad.tint.b, quad.tint.a);
            SDL_SetRenderDrawBlendMode(renderer, quad.blend);
            __real_SDL_RenderFillRect(renderer, &quad.target);
            break;
        }
    }
}

// Noted by each wrapper, since that is where the engine's SDL renderer can be seen. It is null
// until something has been drawn, so frame() must run before replay() uses it.
SDL_Renderer* lastRenderer = nullptr;

} // namespace

extern "C" {
int __wrap_SDL_RenderCopyEx(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
                            const SDL_Rect* target, double angle, const SDL_Point* centre, SDL_RendererFlip flip) {
    lastRenderer = renderer;
    record(renderer, {.kind = Quad::Kind::Copy,
                      .texture = texture,
                      .source = *source,
                      .target = *target,
                      .angle = angle,
                      .flip = flip});
    return __real_SDL_RenderCopyEx(renderer, texture, source, target, angle, centre, flip);
}

int __wrap_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int count,
                              const int* indices, int indexCount) {
    lastRenderer = renderer;
    // The vertices are copied, because the caller's array need not outlive the call.
    record(renderer, {.kind = Quad::Kind::Geometry, .texture = texture, .vertices = {vertices, vertices + count}});
    return __real_SDL_RenderGeometry(renderer, texture, vertices, count, indices, indexCount);
}

int __wrap_SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* target) {
    lastRenderer = renderer;
    record(renderer, {.kind = Quad::Kind::Fill, .target = target ? *target : SDL_Rect{}});
    return __real_SDL_RenderFillRect(renderer, target);
}
}

namespace {

constexpr int Monsters = 200;
constexpr double SpreadSeconds = 5;

/// A battle of 30 towers and 200 monsters, spread along the road and drawn once so that every picture is painted.
struct CrowdedFrame {
    CrowdedFrame() {
        for (int step = 0; step < SpreadSeconds * StepsPerSecond; ++step) {
            crowd.fillUp(Monsters);
            crowd.host.tick();
        }
        // The first frame is thrown away, and only the second is recorded, so painting done on
        // first use does not end up among the quads.
        renderer.drawFrame();
        recording = &quads;
        renderer.drawFrame();
        recording = nullptr;
    }

    bench::CrowdedBattle crowd;
    engine::Renderer renderer{1136, 640};
    std::vector<Quad> quads;
};

CrowdedFrame& frame() {
    // Built once, on the first call, and shared, so both benchmarks measure the same battle. They
    // call this ahead of their timed loops, which keeps the setup out of the figures.
    static CrowdedFrame once;
    return once;
}

// The battle is not stepped between frames, so each iteration draws the same moment that was
// recorded.
void crowdedFrame(benchmark::State& state) {
    CrowdedFrame& crowded = frame();
    for (auto _ : state)
        crowded.renderer.drawFrame();
    state.counters["quads"] = double(crowded.quads.size());
}

// With the engine left out, the gap between this time and that of crowdedFrame is what the engine
// adds to SDL's own work.
void sameQuadsStraightToSdl(benchmark::State& state) {
    CrowdedFrame& crowded = frame();
    for (auto _ : state)
        replay(lastRenderer, crowded.quads);
    state.counters["quads"] = double(crowded.quads.size());
}

} // namespace

BENCHMARK(crowdedFrame)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(sameQuadsStraightToSdl)->Unit(benchmark::kMillisecond)->MinTime(2);
