#pragma once

#include "engine/core/Singletons.h"

#include <set>
#include <string>

/// Named marks by which a panel can tell that the data it shows has changed since it last looked.
class PanelWatcher {
public:
    static PanelWatcher* getInstance() { return &engine::singleton<PanelWatcher>(); }

    bool hasDataChanged(const std::string& key) const { return changed.contains(key); }
    void markDataChanged(const std::string& key) { changed.insert(key); }
    void markDataUpdated(const std::string& key) { changed.erase(key); }
    void reset() { changed.clear(); }

private:
    std::set<std::string> changed;
};
