#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Layout;
class NineSliceSprite;

/// A picture of which only a share is shown, from its left edge.
class LoadingBar : public Widget {
public:
    explicit LoadingBar(const std::string& picture = {}, float percent = 100);

    void loadTexture(const std::string& picture);
    /// A picture that lies behind the whole bar; an empty name is none.
    void loadTrackTexture(const std::string& picture);
    float getPercent() const { return percent; }
    /// Kept between 0 and 100.
    void setPercent(float value);

    Size getNaturalSize() const override;
    std::string pictureName() const override;

protected:
    Widget* createCloneInstance() const override { return make<LoadingBar>(); }
    void copySpecialProperties(const Widget& source) override;
    void onSizeChanged() override;

private:
    Strong<NineSliceSprite> track;
    /// Clips the fill to the share that is shown.
    Strong<Layout> window;
    Strong<NineSliceSprite> fill;
    float percent = 0;
};

} // namespace engine
