#pragma once

#include "app/Engine.h"

/// Makes a picture the frame of an item's quality. It is hidden for common items.
void showQualityFrame(ImageView* frame, int itemId, int itemQuality);
