/*
 * Lays marks in the parent's space as the node moves and draws a textured ribbon through them. The
 * frame callback ages, removes and adds marks; drawing only reads them and converts them back to
 * the node's space, since the node's own transform is applied to the vertices.
 */
#include "engine/render/MotionStreak.h"

#include "engine/render/Renderer.h"

namespace engine {

// The fade time is held to at least one step because ageing divides by it.
MotionStreak::MotionStreak(float fadeSeconds, float minSegment, float strokeWidth, Color color,
                           const std::string& pictureName)
    : fadeSeconds(std::max(fadeSeconds, StepSeconds)), minSegment(minSegment), strokeWidth(strokeWidth),
      texture(textureCache().addImage(pictureName)) {
    setColor(color);
    scheduleEveryFrame(&MotionStreak::follow);
}

void MotionStreak::follow(float seconds) {
    for (Mark& mark : marks)
        mark.life -= seconds / fadeSeconds;
    std::erase_if(marks, [](const Mark& mark) { return mark.life <= 0; });
    // Spent marks are gone by now, so a resting node gets a fresh mark once its last one has
    // faded.
    if (marks.empty() || marks.back().position.distance(getPosition()) >= minSegment)
        marks.push_back({getPosition()});
}

void MotionStreak::draw(Renderer& renderer, const DrawState& state) {
    const Transform fromParent = getNodeToParentTransform().inverted();
    // One side of the ribbon at a mark. The direction runs from the previous mark to the next, so
    // neighbouring pieces share an edge; at the ends the mark itself stands in for the absent
    // neighbour.
    const auto edge = [&](size_t index, float side) {
        const Mark& mark = marks[index];
        const Point along =
            (marks[std::min(index + 1, marks.size() - 1)].position - marks[index ? index - 1 : 0].position)
                .normalized();
        return Vertex{fromParent.apply(mark.position) + Point{-along.y, along.x} * ((side - 0.5f) * strokeWidth),
                      {side, float(index) / float(marks.size())},
                      Color::White.withAlpha(int(mark.life * 255))};
    };
    std::vector<Vertex> vertices;
    for (size_t i = 1; i < marks.size(); ++i)
        vertices.insert(vertices.end(),
                        {edge(i - 1, 0), edge(i - 1, 1), edge(i, 0), edge(i - 1, 1), edge(i, 1), edge(i, 0)});
    renderer.drawTriangles(state, texture->bitmap(), vertices);
}

} // namespace engine
