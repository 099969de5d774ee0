#pragma once

/// The constants that all screens share.
namespace GameConfig {

inline constexpr int GAME_FPS = 60;

/// The area that every layout is drawn for. Wider screens stretch it; see VU5Global::setIphoneX.
inline constexpr float BASE_WIDTH = 1136;
inline constexpr float BASE_HEIGHT = 640;

inline constexpr int FONT_SIZE_TITLE = 40;
inline constexpr int FONT_SIZE_XXXL = 32;
inline constexpr int FONT_SIZE_XXL = 30;
inline constexpr int FONT_SIZE_XL = 28;
inline constexpr int FONT_SIZE_L = 26;
inline constexpr int FONT_SIZE_M = 24;
inline constexpr int FONT_SIZE_S = 22;
inline constexpr int FONT_SIZE_XS = 20;
inline constexpr int FONT_SIZE_XXS = 18;
inline constexpr int FONT_SIZE_XXXS = 16;
inline constexpr int FONT_SIZE_XXXXS = 14;

inline constexpr char SYSTEM_FONT_NAME[] = "font.ttf";
inline constexpr char SYSTEM_ANDROID_FONT_NAME[] = "font.ttf";

inline constexpr char _alertCSB[] = "alertWindow.csb";
inline constexpr char _notificationCSB[] = "notificationWindow.csb";
inline constexpr char _loadingCSB[] = "loadingBar.csb";

} // namespace GameConfig
