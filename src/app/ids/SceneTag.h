#pragma once

/// The tag that the scene of each screen carries.
enum class SceneTag {
    FirstGame = 201,
    Register = 202,
    TypedLogin = 203,
    FindPassword = 204,
    AccountLogin = 205,
    GameLoad = 206,
    Camp = 207,
    WorldMap = 208,
    DeveloperConsole = 209,
    Battle = 210,
    StartGame = 211,
    Logo = 212,
    Loading = 213,
    ArenaTest = 214,
    EndlessTest = 215,
};
