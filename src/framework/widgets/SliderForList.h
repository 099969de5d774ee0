#pragma once

#include "app/Engine.h"

enum class ListDirection { Vertical, Horizontal };

/// A track with a thumb that shows how far a list is scrolled.
class SliderForList : public ImageView {
public:
    SliderForList(ListDirection direction, const std::string& trackPicture, const std::string& thumbPicture);

    /// From 0 to 1.
    float getPercentage() const { return percentage; }
    void setPercentage(float share);
    /// The thumb's length along the track.
    float getThumbSize() const;
    void setThumbSize(float length);

private:
    void updateThumbPosition();

    bool vertical;
    float percentage = 0;
    Strong<ImageView> thumb;
};
