#pragma once

#include <memory>

#include "engine/assets/AssetKinds.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite (or plain colour) in a rect; filled images show fillAmount of it.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float v);
    // The rect takes the sprite's native size (nothing without a sprite).
    void SetNativeSize();

    float preferredWidth() const override { return sprite ? sprite->Size().x : 0.0f; }
    float preferredHeight() const override { return sprite ? sprite->Size().y : 0.0f; }

private:
    float fillAmount_ = 1.0f;
};

// A texture in a rect (render targets of the car pictures, downloaded avatars).
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture2D> texture;  // a render texture too
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    void SetNativeSize();
};

}  // namespace engine
