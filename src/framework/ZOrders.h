#pragma once

/// What covers what on every screen.
namespace screenZ {

// On the root widget
inline constexpr int Popup = 10000;
inline constexpr int Alert = 10100;

// On the layer, and so above the whole root widget
inline constexpr int Notification = 10100;
inline constexpr int Loading = 10300;

} // namespace screenZ
