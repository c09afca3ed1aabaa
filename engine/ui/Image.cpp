/*
 * Clamps the fill amount and resizes image rects to the size of their content.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace engine {

void Image::setFillAmount(float v)
{
    fillAmount_ = std::clamp(v, 0.0f, 1.0f);
}

void Image::SetNativeSize()
{
    RectTransform* rt = rectTransform();
    if (!sprite || !rt) return;
    // Bringing the anchors together makes the size delta the full size, not an addition to a
    // stretched span.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(sprite->Size());
}

void RawImage::SetNativeSize()
{
    RectTransform* rt = rectTransform();
    if (!texture || !rt) return;
    rt->SetAnchorMax(rt->AnchorMin());
    // Only the shown part counts: a 256-wide texture with uvRect.width 0.5 gives 128.
    rt->SetSizeDelta({texture->Width() * uvRect.width, texture->Height() * uvRect.height});
}

}  // namespace engine
