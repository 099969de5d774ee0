/*
 * Reads the catalogue's text files into colours, styles and entries, and finds, measures and
 * paints the picture for a name. Loading cuts lines into groups of words, and each definition
 * hands back the list that the layers after it go to. A lookup tries exact names, then patterns,
 * and its captures become the variables "$1", "$2" and so on with which layers are resolved. Sizes
 * follow pictures within pictures by a depth passed along, painting by a counter in the catalogue,
 * and both stop at the same limit.
 */
#include "engine/render/paint/PictureCatalogue.h"

#include "engine/core/Log.h"
#include "engine/core/Singletons.h"
#include "engine/io/Files.h"
#include "engine/render/paint/LayerPainter.h"

#include <charconv>

namespace engine {
namespace {

// Used where nothing else tells a size: for a name with no entry, for an entry with neither size
// nor layers, and for a first layer whose style has none.
constexpr Size NeutralSize{64, 64};
/// Ends pictures and styles that are made of themselves.
constexpr int DeepestNesting = 8;

using Words = std::vector<std::string>;

/// Cuts a line at "|" into groups, and these at blanks into words. Double quotes keep a text together.
std::vector<Words> groupsOf(std::string_view line) {
    std::vector<Words> groups(1);
    bool quoted = false, inWord = false;
    for (const char c : line) {
        // "\r" counts as a blank, so files with Windows line ends read the same. Within quotes,
        // blanks and "|" are part of the word.
        if (!quoted && (c == ' ' || c == '\t' || c == '\r' || c == '|')) {
            inWord = false;
            if (c == '|')
                groups.emplace_back();
            continue;
        }
        // A quote starts a word as well, so "" gives an empty word rather than none.
        if (!std::exchange(inWord, true))
            groups.back().emplace_back();
        if (c == '"')
            quoted = !quoted;
        else
            groups.back().back() += c;
    }
    // Groups without words go, so that the callers can rely on a first word in each.
    std::erase(groups, Words{});
    return groups;
}

/// Cuts "a,b{1,2},c" at the commas outside braces.
Words namesOf(std::string_view list) {
    Words names(1);
    bool inBraces = false;
    for (const char c : list) {
        // Braces do not nest here: the first "}" ends the list, whatever was opened before.
        inBraces = c == '{' || (inBraces && c != '}');
        if (c == ',' && !inBraces)
            names.emplace_back();
        else
            names.back() += c;
    }
    return names;
}

std::string takeFirst(Words& words) {
    if (words.empty())
        return {};
    std::string first = std::move(words.front());
    words.erase(words.begin());
    return first;
}

/// Takes a leading "120x60" off the words.
std::optional<Size> takeSize(Words& words) {
    // A word with any other character is no size and stays for the caller to read as something
    // else.
    if (words.empty() || words.front().find_first_not_of("0123456789x") != std::string::npos)
        return std::nullopt;
    const auto sides = splitKeepingEmpty(words.front(), 'x');
    const Size size{leadingNumber(sides.front()), leadingNumber(sides.back())};
    // "120" has one side and "1x2x3" has three; both stay among the words, as does a size with a
    // side below 1.
    if (sides.size() != 2 || size.width < 1 || size.height < 1)
        return std::nullopt;
    takeFirst(words);
    return size;
}

/// Pictures are known without their file type.
std::string stemOf(std::string_view name) {
    if (name.ends_with(".png") || name.ends_with(".jpg"))
        name.remove_suffix(4);
    return std::string{name};
}

// Counts from 1, so "$1" is what the leftmost wildcard matched.
Variables variablesOf(const Captures& captures) {
    Variables variables;
    for (size_t i = 0; i < captures.size(); ++i)
        variables[std::to_string(i + 1)] = captures[i];
    return variables;
}

// Accepts exactly "#" and six hex digits: "#204060" is 32, 64, 96. The check of the end pointer
// turns down text in which the digits stop early.
std::optional<Color> parseHexColor(std::string_view text) {
    uint32_t value = 0;
    if (text.size() != 7 || text[0] != '#' ||
        std::from_chars(text.begin() + 1, text.end(), value, 16).ptr != text.end())
        return std::nullopt;
    return Color(value >> 16, value >> 8 & 255, value & 255);
}

// Moves each channel the given share of the way to grey and drops the fraction: 100 halfway to 255
// is 177. Alpha stays as it is.
Color mixed(Color color, int grey, float share) {
    const auto mix = [&](int channel) { return int(std::lerp(float(channel), float(grey), share)); };
    return {mix(color.r), mix(color.g), mix(color.b), color.a};
}

void reportMissing(std::string_view name) {
    reportDefect("The picture {} has no file and no entry in the catalogue", name);
}

void paintNeutralPicture(Canvas& canvas) {
    canvas.fill(Shape::rectangle(canvas.bounds(), 10), Color{120, 100, 80, 160});
    canvas.drawText("?", canvas.bounds(), 32, Color::White);
}

} // namespace

// A file that cannot be read counts as empty. The order of the list matters, since of two
// definitions with the same exact name the first one stays.
void PictureCatalogue::onSingletonCreated() {
    for (const std::string& name : files().list("pictures"))
        if (name.ends_with(".txt"))
            addFile(name, files().read(name).value_or(""));
}

// A line that starts without a blank opens a definition; indented lines add layers to the one
// opened last. The pointer to its layers stays good while more is added, because neither a deque
// that grows at its end nor an unordered_map moves its elements.
void PictureCatalogue::addFile(const std::string& fileName, std::string_view text) {
    std::vector<PictureLayer>* layers = nullptr;
    int lineNumber = 0;
    for (const std::string_view line : splitKeepingEmpty(text, '\n')) {
        ++lineNumber;
        std::vector<Words> groups = groupsOf(line);
        if (groups.empty() || groups.front().front().starts_with('#'))
            continue;
        // The head and its settings are taken off the first group. What is left of the group is a
        // layer, so a short picture fits on one line.
        if (line[0] != ' ' && line[0] != '\t')
            layers = addDefinition(fileName, groups.front());
        std::erase(groups, Words{});
        // Words with nowhere to go are the sign of a fault: a layer before any definition or after
        // a colour, a malformed colour, or the rest of a repeated style.
        if (!layers && !groups.empty())
            reportDefect("{}:{}: not a colour, a style or a picture", fileName, lineNumber);
        else
            for (const Words& words : groups)
                layers->push_back(PictureLayer::parse(words));
    }
}

/// Takes the head of a definition off the words, and returns where its layers go.
std::vector<PictureLayer>* PictureCatalogue::addDefinition(const std::string& fileName, Words& words) {
    const std::string head = takeFirst(words);
    if (head == "color") {
        if (const auto value = words.size() == 2 ? parseHexColor(words[1]) : std::nullopt) {
            colors.emplace(words[0], *value);
            // Emptying the words tells addFile that the colour was understood. Otherwise they are
            // left over, and it reports the line.
            words.clear();
        }
        return nullptr;
    }
    if (head == "style") {
        const std::string name = takeFirst(words);
        if (styles.contains(name)) {
            reportDefect("{}: the style {} exists already", fileName, name);
            return nullptr;
        }
        PictureStyle& style = styles[name];
        style.size = takeSize(words);
        // Takes all the words, so that addFile does not read the parameters as a layer. Each is
        // cut at its first "="; one without "=" gets an empty value.
        for (const std::string& parameter : std::exchange(words, {})) {
            const size_t equals = parameter.find('=');
            style.parameters.emplace_back(parameter.substr(0, equals),
                                          equals == parameter.npos ? "" : parameter.substr(equals + 1));
        }
        return &style.layers;
    }
    // All names in the head share this entry. The lookup tables hold its address, so entries must
    // stay in a container that does not move them, and none may be removed.
    Entry& entry = entries.emplace_back(Entry{fileName, takeSize(words)});
    for (const std::string& name : namesOf(head))
        addName(name, entry);
    return &entry.layers;
}

// Only exact names can clash. Patterns may overlap freely, as findStem ranks them for each name.
void PictureCatalogue::addName(std::string_view name, const Entry& entry) {
    NamePattern pattern{stemOf(name)};
    if (pattern.hasWildcards())
        patterns.emplace_back(std::move(pattern), &entry);
    else if (const auto [known, isNew] = exactNames.emplace(stemOf(name), &entry); !isNew)
        logWarning("The picture {} of {} is in {} already", name, entry.fileName, known->second->fileName);
}

void PictureCatalogue::addPainter(std::string_view pattern, Painter painter) {
    addName(pattern, entries.emplace_back(Entry{.painter = std::move(painter)}));
}

// An exact name beats every pattern. Among patterns the highest closeness wins, and the one added
// first on a tie. Starting at -1 lets a bare "*", with closeness 0, still match.
PictureCatalogue::Match PictureCatalogue::findStem(const std::string& stem) const {
    if (const auto exact = exactNames.find(stem); exact != exactNames.end())
        return {exact->second};
    Match best;
    int bestCloseness = -1;
    for (const auto& [pattern, entry] : patterns) {
        if (auto match = pattern.match(stem); match && match->closeness > bestCloseness) {
            bestCloseness = match->closeness;
            best = {entry, std::move(match->captures)};
        }
    }
    return best;
}

PictureCatalogue::Match PictureCatalogue::find(std::string_view name) const {
    const std::string stem = stemOf(name);
    const Match match = findStem(stem);
    const size_t slash = stem.rfind('/');
    // The name with its folders goes first, so an entry can be meant for one folder. Failing that,
    // "units/wolf_walk3" is looked up as "wolf_walk3".
    return match.entry || slash == stem.npos ? match : findStem(stem.substr(slash + 1));
}

Size PictureCatalogue::sizeOf(std::string_view name) const {
    return sizeOf(name, 0);
}

// A painter's own size function comes first, then the size written in the entry, then that of the
// first layer. Later layers have no say.
Size PictureCatalogue::sizeOf(std::string_view name, int depth) const {
    const auto [entry, captures] = find(name);
    if (!entry) {
        reportMissing(name);
        return NeutralSize;
    }
    if (entry->painter.size)
        return entry->painter.size(captures);
    if (entry->size || entry->layers.empty())
        return entry->size.value_or(NeutralSize);
    return sizeOf(entry->layers.front(), captures, depth);
}

/// An entry that names no size has that of its first layer's style or picture.
Size PictureCatalogue::sizeOf(const PictureLayer& written, const Captures& captures, int depth) const {
    // Resolved before the kind is looked at, because the kind itself may hold a variable.
    const PictureLayer layer = written.resolved(variablesOf(captures));
    // At the limit the chain is no longer followed, so a picture that names itself still gets a
    // size.
    if (layer.kind == "picture" && depth < DeepestNesting)
        return sizeOf(layer.argument(0), depth + 1);
    const PictureStyle* style = findStyle(layer.kind);
    return style && style->size ? *style->size : NeutralSize;
}

Canvas PictureCatalogue::paint(std::string_view name, Size size) const {
    Canvas canvas{size};
    const auto [entry, captures] = find(name);
    // Counts calls that are still running, so each way through must reach the decrement below; an
    // early return would leave the count too high for later pictures.
    ++nesting;
    if (!entry) {
        reportMissing(name);
        paintNeutralPicture(canvas);
    } else if (nesting > DeepestNesting) {
        // The canvas goes back with nothing painted on it, which ends the recursion while the
        // outer pictures are completed.
        reportDefect("The picture {} is made of itself", name);
    } else if (entry->painter.paint) {
        entry->painter.paint(canvas, captures);
    } else {
        LayerPainter{*this, stemOf(name)}.paint(canvas, entry->layers, variablesOf(captures));
    }
    --nesting;
    return canvas;
}

// Groups the names by entry first, then walks the entries, so the result follows the order of
// definition and not that of addresses. Entries painted by code are left out, and an empty text
// lets all files through.
std::vector<std::string> PictureCatalogue::sampleNames(std::string_view fileNamePart) const {
    std::multimap<const Entry*, std::string> samples;
    for (const auto& [name, entry] : exactNames)
        samples.emplace(entry, name);
    for (const auto& [pattern, entry] : patterns)
        samples.emplace(entry, pattern.sample());

    std::vector<std::string> names;
    for (const Entry& entry : entries)
        if (!entry.painter.paint && entry.fileName.find(fileNamePart) != std::string::npos)
            for (auto [sample, end] = samples.equal_range(&entry); sample != end; ++sample)
                names.push_back(sample->second + ".png");
    return names;
}

const PictureStyle* PictureCatalogue::findStyle(const std::string& name) const {
    const auto found = styles.find(name);
    return found == styles.end() ? nullptr : &found->second;
}

// Splits at the last change and asks itself for the part before it, so changes apply from left to
// right: "gold+20/50" is lightened first, then made half as opaque. A colour name that contains
// "+", "-" or "/" would be read as a change.
std::optional<Color> PictureCatalogue::color(std::string_view text) const {
    const size_t change = text.find_last_of("+-/");
    if (change == text.npos) {
        const auto named = colors.find(text);
        return named == colors.end() ? parseHexColor(text) : named->second;
    }
    const std::optional<Color> base = color(text.substr(0, change));
    // Percent, held between 0 and 1, so "+250" is plain white and no channel leaves its range.
    const float share = std::clamp(leadingNumber(text.substr(change + 1)) / 100, 0.f, 1.f);
    if (!base)
        return std::nullopt;
    // "/" multiplies the alpha that the base has already, so "/50/50" leaves about a quarter. "+"
    // goes towards white and "-" towards black.
    return text[change] == '/' ? base->withAlpha(int(base->a * share))
                               : mixed(*base, text[change] == '+' ? 255 : 0, share);
}

PictureCatalogue& pictureCatalogue() {
    return singleton<PictureCatalogue>();
}

} // namespace engine
