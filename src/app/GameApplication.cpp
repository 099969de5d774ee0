/*
 * Sets the game up at launch and decides what happens to a running battle when the application
 * loses and regains the foreground. Launching prepares the view and the search folders first and
 * shows the logo last, so that the first scene finds both in place. Going to the background stops
 * the director during a battle, and coming back starts it again unless a pause panel is waiting
 * for the player. Both directions find the battle through the registry's currentBattleLayer, which
 * may be null.
 */
#include "app/GameApplication.h"

#include "app/GameConfig.h"
#include "app/SearchPaths.h"
#include "app/VU5Global.h"
#include "battle/VU5BattleLayer.h"
#include "battle/hud/VU5CardLayer.h"
#include "framework/BaseScene.h"
#include "scenes/login/VU5LogoLayer.h"
#include "util/GlobalManager.h"

// Stops the build if the game's frame rate and the engine's ever drift apart.
static_assert(GameConfig::GAME_FPS == FramesPerSecond);

bool GameApplication::applicationDidFinishLaunching() {
    global().launched = true;
    if (director().getViewName().empty())
        director().setViewName("Vastmach3");
    director().setDisplayStats(false);
    chooseDesignResolution();
    for (const std::string& folder : resourceSearchPaths())
        files().addSearchPath(folder);
    // The launch counts as successful only if the logo scene could be shown.
    return showScene<VU5LogoLayer>(SceneTag::Logo, SCENE_SET_MODE::First) != nullptr;
}

void GameApplication::chooseDesignResolution() {
    constexpr Size knownNotchFrames[] = {{2436, 1125}, {2160, 1080}, {2960, 1440}};
    const Size frame = director().getFrameSize();
    const bool known = std::ranges::count(knownNotchFrames, frame) > 0;
    // Listed frames are excluded here, as they need no wider design. A 2400 by 1080 frame has a
    // ratio of about 2.22 and is wide; 1920 by 1080, at about 1.78, is neither known nor wide.
    const bool wide = !known && frame.width / frame.height >= 2;

    VU5Global& registry = global();
    registry.notchScreen = known || wide;
    if (wide) {
        // Set for wide frames only; a listed frame keeps the width and offset that the registry
        // already holds.
        registry.designWidth = 1380;
        registry.notchOffsetX = 150;
    }
    // Only the width varies, the height is always BASE_HEIGHT. An ordinary frame gets 1136 by 640,
    // a wide one 1380 by 640.
    const float width = registry.notchScreen ? registry.designWidth : GameConfig::BASE_WIDTH;
    director().setDesignResolutionSize({width, GameConfig::BASE_HEIGHT});
}

void GameApplication::applicationDidEnterBackground() {
    if (!isCurrentScene(SceneTag::Battle))
        return;
    // The director stops for every battle, even where the condition below rules out the pause
    // panel, as in PvP.
    director().pause();
    VU5BattleLayer* battle = global().currentBattleLayer;
    if (battle && battle->controlPanel && !battle->paused && !battle->isPvp())
        battle->controlPanel->VU5Pause();
}

void GameApplication::applicationWillEnterForeground() {
    GlobalManager::getInstance()->HTTP_SEND_UpdatePlayerInfo();
    if (!isCurrentScene(SceneTag::Battle))
        return;
    // The pause panel stays until the player closes it; a battle that could not show it, such as one with a lesson
    // picture up, goes on by itself.
    const VU5BattleLayer* battle = global().currentBattleLayer;
    // The director stays stopped only when a battle that is not PvP is marked as paused, since its
    // panel then resumes it. A story battle that is already over goes on even if it is marked as
    // paused.
    if (!battle || battle->isPvp() || !battle->paused || (battle->mode == battleMode::Story && battle->battleOver))
        director().resume();
}
