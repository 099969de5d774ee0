#pragma once

#include "engine/render/paint/Canvas.h"
#include "engine/render/paint/NamePattern.h"
#include "engine/render/paint/PictureLayer.h"

#include <deque>
#include <map>
#include <unordered_map>

namespace engine {

/// Describes the stand-in for every picture that has no file: its size and how it is painted. It holds the files of
/// the resource folder "pictures", whose format docs/resources.md explains.
class PictureCatalogue {
public:
    /// Paints pictures by code. `captures` are what the wildcards of its pattern matched.
    struct Painter {
        std::function<Size(const Captures& captures)> size;
        std::function<void(Canvas& canvas, const Captures& captures)> paint;
    };

    /// Adds the colours, styles and entries of one catalogue file. Faulty lines are reported and skipped.
    void addFile(const std::string& fileName, std::string_view text);
    /// Lets code paint the names that match a pattern, such as "map#.jpg". It ranks like an entry.
    void addPainter(std::string_view pattern, Painter painter);

    bool contains(std::string_view name) const { return find(name).entry != nullptr; }
    /// Needs no painting. A name with no entry is reported and has a neutral picture.
    Size sizeOf(std::string_view name) const;
    /// Paints a picture at its own size or at any other.
    Canvas paint(std::string_view name) const { return paint(name, sizeOf(name)); }
    Canvas paint(std::string_view name, Size size) const;
    /// One name for each pattern of the files whose name contains the text, for galleries and checks.
    std::vector<std::string> sampleNames(std::string_view fileNamePart = {}) const;

    /// Null if there is none.
    const PictureStyle* findStyle(const std::string& name) const;
    /// A named colour or "#rrggbb", with any changes that follow it: "gold+20", "#204060-10", "black/50".
    std::optional<Color> color(std::string_view text) const;

    /// Reads the resource folder.
    void onSingletonCreated();

private:
    struct Entry {
        std::string fileName;
        std::optional<Size> size;
        std::vector<PictureLayer> layers;
        Painter painter;
    };
    struct Match {
        const Entry* entry = nullptr;
        Captures captures;
    };

    std::vector<PictureLayer>* addDefinition(const std::string& fileName, std::vector<std::string>& words);
    void addName(std::string_view pattern, const Entry& entry);
    Match find(std::string_view name) const;
    Match findStem(const std::string& stem) const;
    Size sizeOf(std::string_view name, int depth) const;
    Size sizeOf(const PictureLayer& layer, const Captures& captures, int depth) const;

    std::deque<Entry> entries;
    std::map<std::string, const Entry*> exactNames;
    std::vector<std::pair<NamePattern, const Entry*>> patterns;
    std::unordered_map<std::string, PictureStyle> styles;
    std::map<std::string, Color, std::less<>> colors;
    /// How many pictures are being painted inside one another.
    mutable int nesting = 0;
};

PictureCatalogue& pictureCatalogue();

} // namespace engine
