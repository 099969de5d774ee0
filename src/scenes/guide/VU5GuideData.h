#pragma once

#include <string>

/// One step of the tutorial, as "guide.xml" describes it.
struct VU5GuideData {
    int sequence = -1;
    /// The screen that carries the step out.
    std::string instanceName;
    /// Tells that screen what to do.
    int subSeq = -1;
    std::string text;
    /// A touch anywhere ends the step.
    bool finishImmediately = false;
    /// Marks the end of a section, after which the tutorial can be resumed.
    int section = -1;
    std::string extraData;
    /// Passed over when the tutorial is resumed here.
    bool skip = false;
};
