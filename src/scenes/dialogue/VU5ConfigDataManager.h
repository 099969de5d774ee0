#pragma once

#include "app/Engine.h"

/// Holds what is read from the tutorial and dialogue files.
class VU5ConfigDataManager : public Ref {
public:
    static VU5ConfigDataManager* getInstance() { return &singleton<VU5ConfigDataManager>(); }
};
