/*
 * Paints picture layers in order, each in a box reckoned from its parent's. paintLayer() finds the
 * box and either paints the content directly or, if an effect is set, on a canvas apart that is
 * treated and then stamped. paintContent() chooses by the layer's kind; a style's inner layers
 * come back to paintLayer() with the style's box as their parent, while `styleDepth` counts the
 * nesting. Unknown options, kinds, motions and colours go to reportDefect().
 */
#include "engine/render/paint/LayerPainter.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/render/paint/Motion.h"
#include "engine/render/paint/PictureCatalogue.h"

namespace engine {
namespace {

// Ends the recursion of a style that contains itself, directly or through others.
constexpr int DeepestStyle = 12;
constexpr float MostCopies = 2000;
constexpr Color Ink{42, 26, 16};

/// Options that need the layer painted apart and then laid on the picture.
constexpr const char* Effects[] = {"opacity", "rotate", "flip",   "tint",    "outline",
                                   "shadow",  "motion", "repeat", "scatter", "clip"};
// Read where the layer is painted, without a canvas apart. A new option must be named here or
// among the effects, or paintLayer() reports it as unknown.
constexpr const char* PlainOptions[] = {"at",    "size", "inset", "if",   "radius", "stroke", "width", "border", "soft",
                                        "grain", "tips", "waist", "font", "frames", "step",   "area",  "seed"};

float shorterSide(const Rect& box) {
    return std::min(box.size.width, box.size.height);
}

/// A sum of pixels ("12"), percentages of `whole` ("50%") and percentages of the box's shorter side ("50s").
float lengthOf(std::string_view text, float whole, const Rect& box) {
    float length = 0;
    while (!text.empty()) {
        // The search starts at the second character, so a leading sign stays with its term and
        // each round consumes something. With a `whole` of 200, "50%-4" splits into "50%" and "-4"
        // and gives 96.
        std::string_view term = text.substr(0, text.find_first_of("+-", 1));
        text.remove_prefix(term.size());
        const float unit = term.ends_with('%') ? whole / 100 : term.ends_with('s') ? shorterSide(box) / 100 : 1;
        length += leadingNumber(term.substr(term.starts_with('+'))) * unit;
    }
    return length;
}

/// "x,y", or one length for both.
Point pairOf(std::string_view text, const Rect& box) {
    const auto parts = splitKeepingEmpty(text, ',');
    // A single part is both front and back, but each percentage is taken of its own side: "50%" in
    // a box of 200 by 100 gives 100 and 50.
    return {lengthOf(parts.front(), box.size.width, box), lengthOf(parts.back(), box.size.height, box)};
}

// Percentages count from the shorter side here, so "%" and "s" mean the same.
float lengthOption(const PictureLayer& layer, const std::string& name, const Rect& box, float fallback = 0) {
    return layer.has(name) ? lengthOf(layer.option(name), shorterSide(box), box) : fallback;
}

// "at" places the centre, measured from the parent's bottom left corner. The inset comes off both
// ends: a full-size layer with an inset of 10 in a parent of 200 by 100 measures 180 by 80.
Rect boxOf(const PictureLayer& layer, const Rect& parent) {
    const Point centre = layer.has("at") ? parent.origin + pairOf(layer.option("at"), parent) : parent.centre();
    const Point outer = pairOf(layer.has("size") ? layer.option("size") : "100%", parent);
    const Point size = outer - pairOf(layer.option("inset"), parent) * 2;
    return Rect::around(centre, {size.x, size.y});
}

/// The points that follow a polygon's or a line's colour.
std::vector<Point> pointsOf(const PictureLayer& layer, const Rect& box) {
    std::vector<Point> points;
    // Argument 0 is the colour, so the points start at 1.
    for (size_t i = 1; i < layer.arguments.size(); ++i)
        points.push_back(box.origin + pairOf(layer.arguments[i], box));
    return points;
}

// No shape means that paintContent() has to try the other kinds.
std::optional<Shape> shapeOf(const PictureLayer& layer, const Rect& box) {
    if (layer.kind == "rect")
        return Shape::rectangle(box, lengthOption(layer, "radius", box));
    if (layer.kind == "ellipse")
        return Shape::ellipse(box);
    if (layer.kind == "circle")
        return Shape::circle(box.centre(), shorterSide(box) / 2);
    if (layer.kind == "star")
        return Shape::star(box, int(std::clamp(layer.number("tips", 5), 2.f, 64.f)), layer.number("waist", 50) / 100);
    if (layer.kind == "polygon")
        return Shape::polygon(pointsOf(layer, box));
    if (layer.kind == "line")
        return Shape::line(pointsOf(layer, box), lengthOption(layer, "width", box, 3));
    return std::nullopt;
}

/// Copies strewn over a part of the parent, a little different in size, the far ones first.
std::vector<Stamp> scattered(const Stamp& first, const PictureLayer& layer, const Rect& parent) {
    const Point area = pairOf(layer.has("area") ? layer.option("area") : "100%", parent);
    std::vector<Stamp> copies(size_t(std::clamp(layer.number("scatter", 1), 0.f, MostCopies)), first);
    // The seed comes from the layer's own numbers, so painting the same layer in the same parent
    // starts from the same seed. The abs is needed because a negative float cannot be converted to
    // an unsigned integer.
    RandomSource random{uint64_t(std::abs(layer.number("seed", 0) * 977 + area.x + first.centre.y)) + copies.size()};
    for (Stamp& copy : copies) {
        // The first stamp's centre is the middle of the area, and copies move up to half the area
        // away from it. Scales only shrink, to between 70 and 100 percent.
        copy.centre += Point{(random.fraction() - 0.5f) * area.x, (random.fraction() - 0.5f) * area.y};
        copy.scale = copy.scale * (0.7f + 0.3f * random.fraction());
    }
    std::ranges::sort(copies, std::greater{}, [](const Stamp& copy) { return copy.centre.y; });
    return copies;
}

std::vector<Stamp> repeated(const Stamp& first, const PictureLayer& layer, const Rect& parent) {
    std::vector<Stamp> copies(size_t(std::clamp(layer.number("repeat", 1), 0.f, MostCopies)), first);
    // Copy 0 stays in place: a step of "10%,0" in a parent 200 wide moves the copies by 0, 20 and
    // 40. Without a repeat option there is one copy, which is how other effects get their single
    // stamp.
    for (size_t i = 0; i < copies.size(); ++i)
        copies[i].centre += pairOf(layer.option("step"), parent) * float(i);
    return copies;
}

bool isKnownOption(const std::string& name, const PictureStyle* style) {
    return std::ranges::count(Effects, name) || std::ranges::count(PlainOptions, name) ||
           (style && std::ranges::any_of(style->parameters, [&](const auto& known) { return known.first == name; }));
}

} // namespace

void LayerPainter::paint(Canvas& canvas, const std::vector<PictureLayer>& layers, const Variables& variables) {
    for (const PictureLayer& layer : layers)
        paintLayer(canvas, layer.resolved(variables), canvas.bounds());
}

void LayerPainter::paintLayer(Canvas& canvas, const PictureLayer& layer, const Rect& parent) {
    const Rect box = boxOf(layer, parent);
    // An `if` that is given but does not count as set hides the layer, as does a box without area.
    // This comes before the option check, so hidden layers report nothing.
    if (shorterSide(box) <= 0 || (layer.options.contains("if") && !layer.has("if")))
        return;
    for (const auto& [name, value] : layer.options)
        if (!isKnownOption(name, catalogue.findStyle(layer.kind)))
            reportDefect("The picture {}: {} has no option {}", pictureName, layer.kind, name);

    if (std::ranges::any_of(Effects, [&](const char* effect) { return layer.has(effect); }))
        paintWithEffects(canvas, layer, box, parent);
    else
        paintContent(canvas, layer, box);
}

void LayerPainter::paintWithEffects(Canvas& canvas, const PictureLayer& layer, const Rect& box, const Rect& parent) {
    const std::string outline = layer.option("outline");
    const auto outlineParts = splitKeepingEmpty(outline, ',');
    // The outline is "width" or "width,colour"; the width is limited to 12 pixels.
    const float outlineWidth = std::min(lengthOf(outlineParts.front(), shorterSide(box), box), 12.f);
    // Leaves room for the rim, the soft edge and a modest shadow. A box of 100 by 60 with an
    // outline of 3 and no softness gets 3 + 6 + 2 = 11 pixels.
    const float margin = std::ceil(outlineWidth + lengthOption(layer, "soft", box) + shorterSide(box) / 10 + 2);

    // Without a margin the canvas ends at the box, and that is what clips the content.
    Canvas apart{grown(box, layer.has("clip") ? 0 : margin).size};
    paintContent(apart, layer, Rect::around(apart.size().centre(), box.size));
    // The order matters: the outline comes after the dye and keeps its own colour, and the shadow
    // comes last so that it follows the outlined form.
    if (layer.has("tint"))
        apart.dye(colorOf(layer.option("tint")));
    if (outlineWidth > 0)
        apart.outline(outlineWidth, outlineParts.size() > 1 ? colorOf(outlineParts.back()) : Ink);
    if (layer.has("shadow")) {
        Canvas shadowed{apart.size()};
        shadowed.stamp(apart, {apart.size().centre() - Point{0, lengthOption(layer, "shadow", box)}});
        // Flooding must happen between the two stamps. It turns the lowered copy into translucent
        // ink; after the second stamp it would ink the picture too.
        shadowed.flood(Ink.withAlpha(110));
        shadowed.stamp(apart, {apart.size().centre()});
        apart = std::move(shadowed);
    }

    // On whole pixels, an unmoved layer stays sharp.
    Stamp first = stampOf(layer, box);
    // A centre of 50.3 with a canvas 41 wide puts the corner at 29.8; it is rounded to 30 and the
    // centre becomes 50.5.
    const Point corner = first.centre - apart.size().centre();
    first.centre = Point{std::round(corner.x), std::round(corner.y)} + apart.size().centre();
    for (const Stamp& copy : layer.has("scatter") ? scattered(first, layer, parent) : repeated(first, layer, parent))
        canvas.stamp(apart, copy);
}

// Joins the motion's pose with the layer's own options: rotations add up, while scales and
// opacities multiply. The pose's shift is a share of the box, so a motion suits any size. An
// unknown motion leaves the default pose.
Stamp LayerPainter::stampOf(const PictureLayer& layer, const Rect& box) const {
    Pose pose;
    if (layer.has("motion")) {
        if (const auto moved = poseOf(layer.option("motion"), pictureName, int(layer.number("frames", 0))))
            pose = *moved;
        else
            reportDefect("The picture {}: there is no motion {}", pictureName, layer.option("motion"));
    }
    const auto mirror = [flip = layer.option("flip")](char axis) { return flip.find(axis) == flip.npos ? 1 : -1; };
    return {box.centre() + Point{pose.shift.x * box.size.width, pose.shift.y * box.size.height},
            {pose.scale.x * mirror('x'), pose.scale.y * mirror('y')},
            pose.rotation + layer.number("rotate", 0),
            pose.opacity * layer.number("opacity", 100) / 100};
}

// Built-in kinds are tried before styles, so a style that bears the name of one is not reached.
void LayerPainter::paintContent(Canvas& canvas, const PictureLayer& layer, const Rect& box) {
    const std::string first = layer.argument(0);
    if (const std::optional<Shape> shape = shapeOf(layer, box)) {
        paintShape(canvas, *shape, layer, box);
    } else if (layer.kind == "glyph") {
        canvas.drawGlyph(first, box);
    } else if (layer.kind == "text") {
        const float fontSize =
            layer.has("font") ? lengthOf(layer.option("font"), box.size.height, box) : box.size.height * 0.8f;
        canvas.drawText(first, box, fontSize, layer.arguments.size() > 1 ? paintOf(layer.argument(1)) : Color::White);
    } else if (layer.kind == "cells") {
        paintCells(canvas, layer, box);
    } else if (layer.kind == "picture") {
        const Size size = catalogue.sizeOf(first);
        // The picture is painted at its own size and scaled evenly to fit, unlike
        // Canvas::drawPicture(), which paints it anew at the box's size.
        const float scale = std::min(box.size.width / size.width, box.size.height / size.height);
        canvas.stamp(catalogue.paint(first, size), {box.centre(), {scale, scale}});
    } else if (const PictureStyle* style = catalogue.findStyle(layer.kind); style && styleDepth < DeepestStyle) {
        paintStyle(canvas, *style, layer, box);
    } else {
        reportDefect("The picture {}: {} is no shape or style, or is made of itself", pictureName, layer.kind);
    }
}

void LayerPainter::paintStyle(Canvas& canvas, const PictureStyle& style, const PictureLayer& layer, const Rect& box) {
    Variables variables;
    for (size_t i = 0; i < style.parameters.size(); ++i) {
        const auto& [name, fallback] = style.parameters[i];
        // A named option wins over the argument at the parameter's position, and an empty argument
        // falls back to the default. The values are settled here, before the inner layers are
        // resolved with them.
        variables[name] = layer.has(name)             ? layer.option(name)
                          : layer.argument(i).empty() ? fallback
                                                      : layer.argument(i);
    }
    // The count must return to its old value, or styles that merely follow one another would use
    // up the depth.
    ++styleDepth;
    for (const PictureLayer& inner : style.layers)
        paintLayer(canvas, inner.resolved(variables), box);
    --styleDepth;
}

void LayerPainter::paintShape(Canvas& canvas, Shape shape, const PictureLayer& layer, const Rect& box) const {
    if (layer.has("border"))
        shape = shape.border(lengthOption(layer, "border", box));
    Paint paint = paintOf(layer.argument(0));
    // Without "soft" the edge fades over one pixel, which is plain smoothing. Grain is given in
    // percent, so 10 becomes 0.1.
    paint.softness = lengthOption(layer, "soft", box, 1);
    paint.grain = layer.number("grain", 0) / 100;
    canvas.fill(shape, paint);
    if (layer.has("stroke"))
        canvas.fill(shape.border(layer.kind == "line" ? 1.5f : lengthOption(layer, "width", box, 2)),
                    paintOf(layer.option("stroke")));
}

/// A character map: the box is shared equally among the characters.
void LayerPainter::paintCells(Canvas& canvas, const PictureLayer& layer, const Rect& box) const {
    // The characters below are views into this string, so it has to outlive them.
    const std::string text = layer.argument(0);
    const std::vector<std::string_view> characters = utf8Characters(text);
    // The lower limit of 1 avoids a division by zero for an empty text.
    const Size cell{box.size.width / float(std::max<size_t>(characters.size(), 1)), box.size.height};
    // Digits are narrow; widened, they read as one number.
    constexpr float Widening = 1.3f;
    for (size_t i = 0; i < characters.size(); ++i) {
        Canvas character{cell};
        // The character is fitted into a narrowed box and stretched back when stamped: in a cell
        // 26 wide it gets 20 pixels and fills at most 26.
        character.drawText(characters[i], Rect::around(character.size().centre(), {cell.width / Widening, cell.height}),
                           lengthOption(layer, "font", box, cell.height), paintOf(layer.argument(1)));
        canvas.stamp(character, {box.origin + Point{cell.width * float(i), 0} + cell.centre(), {Widening, 1}});
    }
}

/// A colour, "top:bottom", "left>right" or "centre@rim".
Paint LayerPainter::paintOf(const std::string& text) const {
    // The order must match Paint::Direction, because a mark's position is converted to the
    // enumerator: ">" is at 1, which is Right.
    constexpr std::string_view Marks = ":>@";
    const size_t mark = text.find_first_of(Marks);
    if (mark == text.npos)
        return colorOf(text);
    return {colorOf(text.substr(0, mark)), colorOf(text.substr(mark + 1)), Paint::Direction(Marks.find(text[mark]))};
}

Color LayerPainter::colorOf(std::string_view text) const {
    // "none" is a valid, fully clear colour; an unknown one is reported and shown as gray.
    const std::optional<Color> color = text == "none" ? Color::Clear : catalogue.color(text);
    if (!color)
        reportDefect("The picture {}: \"{}\" is no colour", pictureName, text);
    return color.value_or(Color::Gray);
}

} // namespace engine
