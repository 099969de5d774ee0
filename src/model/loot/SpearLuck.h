#pragma once

/// Whether an item is a spear and the cavalry has the gift that makes better spears drop.
bool hasSpearLuck(int itemId);
