#pragma once

#include "engine/Engine.h"

// The whole game is written in the engine's vocabulary.
using namespace engine;
