#include "abuse/Monkey.h"

#include "battle/input/VU5Button.h"
#include "desktop/script/Screen.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"

#include <fmt/format.h>

#include <csignal>
#include <sstream>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define MONKEY_SANITIZED 1
#endif
#endif

using namespace engine;

namespace {

/// The nodes of the running scene that are not hidden, from back to front as the driver sees them.
void collectVisible(Node* node, std::vector<Node*>& nodes) {
    if (!node || !node->isVisible())
        return;
    nodes.push_back(node);
    for (Node* child : node->getChildren())
        collectVisible(child, nodes);
}

std::vector<Node*> visibleNodes() {
    std::vector<Node*> nodes;
    collectVisible(director().getRunningScene(), nodes);
    return nodes;
}

/// A control, or the ring of a battle cell, which hears touches of its own.
bool hearsTouches(const Node& node) {
    const auto* widget = dynamic_cast<const Widget*>(&node);
    return widget ? widget->isTouchEnabled() : dynamic_cast<const VU5Button*>(&node) != nullptr;
}

bool takesTouchAt(const Node& node, Point place) {
    if (const auto* widget = dynamic_cast<const Widget*>(&node))
        return widget->isReachableAt(place);
    return node.isShown() && node.getWorldBoundingBox().contains(place);
}

bool isWithin(const Node* node, const Node* ancestor) {
    for (; node; node = node->getParent())
        if (node == ancestor)
            return true;
    return false;
}

/// The middles of the controls that a finger would reach there: nothing in front of them, such as a dialog that
/// takes every touch, gets the touch first.
std::vector<Point> touchablePlaces() {
    std::vector<Node*> hearing = visibleNodes();
    std::erase_if(hearing, [](const Node* node) { return !hearsTouches(*node); });
    std::vector<Point> places;
    for (auto control = hearing.begin(); control != hearing.end(); ++control) {
        const Point middle = desktop::screen::middleOf(**control);
        const auto takesItFirst = [&](const Node* front) {
            return !isWithin(front, *control) && takesTouchAt(*front, middle);
        };
        const bool reached = dynamic_cast<const VU5Button*>(*control) || takesTouchAt(**control, middle);
        if (reached && std::none_of(std::next(control), hearing.end(), takesItFirst))
            places.push_back(middle);
    }
    return places;
}

int runningSceneTag() {
    const Scene* scene = director().getRunningScene();
    return scene ? scene->getTag() : 0;
}

/// What a crash prints: how to play it again, and the script of the monkey at play.
std::string crashHeading;
const std::string* playing = nullptr;

void printScriptOnCrash() {
    if (playing) {
        [[maybe_unused]] auto written = write(STDERR_FILENO, crashHeading.data(), crashHeading.size());
        written = write(STDERR_FILENO, playing->data(), playing->size());
    }
}

void printScriptAndAbort(int signal) {
    printScriptOnCrash();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

Monkey::Monkey(TestGame& game, std::uint32_t seed) : game(game), random(seed) {
    crashHeading = fmt::format("\nThe monkey crashed the game. To play it again: vastmach --headless --seed {} "
                               "--resources tests/resources --script FILE, with the test's start script and then:\n",
                               game.options.seed.value_or(0));
    playing = &lines;
#ifdef MONKEY_SANITIZED
    __sanitizer_set_death_callback(printScriptOnCrash);
#endif
    std::signal(SIGABRT, printScriptAndAbort);
}

Monkey::~Monkey() {
    playing = nullptr;
    std::signal(SIGABRT, SIG_DFL);
}

std::optional<std::string> Monkey::play() {
    // Refusing the privacy terms quits, as the player asked; a player starts the game again.
    if (director().hasEnded()) {
        lines += "# The game quits here: start it again on the same data folder, with the lines below.\n";
        game.restart();
        game.launch();
        return std::nullopt;
    }
    const std::string event = chooseEvent();
    lines += event + '\n';
    std::istringstream line{event};
    if (auto failure = game.driver().run(line, "(monkey)"))
        return failure;
    // Panels that are not built yet say so, and are no fault of the screen that opens them.
    auto defects = takeDefects();
    std::erase_if(defects, [](const std::string& defect) { return defect.starts_with("unbuilt "); });
    if (!defects.empty())
        return fmt::format("{}", fmt::join(defects, "\n"));
    ++seen[runningSceneTag()];
    if (std::string look = lookOfScreen(); look != lastLook) {
        lastLook = std::move(look);
        unchangedEvents = 0;
    } else if (++unchangedEvents >= PatienceEvents) {
        return fmt::format("the screen took no input for {} events:\n{}", unchangedEvents,
                           desktop::screen::describeTree());
    }
    return std::nullopt;
}

std::optional<std::string> Monkey::play(int count) {
    for (int event = 0; event < count; ++event)
        if (auto failure = play())
            return fmt::format("event {}: {}", event + 1, *failure);
    return std::nullopt;
}

std::string Monkey::chooseEvent() {
    if (inBackground) {
        inBackground = false;
        return "foreground";
    }
    const auto chance = std::uniform_int_distribution{0, 99}(random);
    const auto point = [](Point location) { return fmt::format("{:.0f} {:.0f}", location.x, location.y); };
    if (chance < 50) {
        const std::vector<Point> places = touchablePlaces();
        if (!places.empty())
            return "tap " + point(places[std::uniform_int_distribution<std::size_t>{0, places.size() - 1}(random)]);
    }
    if (chance < 70)
        return "tap " + point(anywhere());
    if (chance < 78)
        return fmt::format("drag {} {}", point(anywhere()), point(anywhere()));
    if (chance < 83)
        return "key back";
    if (chance < 85) {
        inBackground = true;
        return "background";
    }
    return fmt::format("wait {:.1f}", std::uniform_real_distribution{0.1, 3.0}(random));
}

Point Monkey::anywhere() {
    const Size size = winSize();
    return {std::uniform_real_distribution{0.0f, size.width}(random),
            std::uniform_real_distribution{0.0f, size.height}(random)};
}

/// The scene and the names and texts on show, leaving out where they stand and how they look, which may change
/// by themselves.
std::string Monkey::lookOfScreen() const {
    std::string look = fmt::format("{}", runningSceneTag());
    for (const Node* node : visibleNodes())
        look += fmt::format("|{}:{}", node->getName(), node->visibleText());
    return look;
}
