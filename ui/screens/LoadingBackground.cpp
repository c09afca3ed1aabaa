/*
 * Enlarges a loading background that is proportionally narrower than the screen; Cover measures
 * the image and screen, and Factor does the arithmetic.
 */
#include "ui/screens/LoadingBackground.h"

#include "engine/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "ui/widgets/UITools.h"

float LoadingBackground::Factor(float w, float h, float W, float H, bool loadingScreenRule)
{
    // The start-up screen measures from 2 pixels; the reconnect screen from just over 1.
    const bool measurable = loadingScreenRule ? (w >= 2 && H >= 2) : (w > 1 && H > 1);
    // Also keeps zero out of the divisor H * w below.
    if (!measurable) {
        return 1.0f;
    }
    // A 1000 x 1000 image on a 1920 x 1080 screen gives about 1.78; a 2000 x 1000 image gives
    // about 0.89, so it stays at 1.
    const float factor = (W * h) / (H * w);
    return factor > 1.0f ? factor : 1.0f;
}

void LoadingBackground::Cover(engine::Image* background, bool loadingScreenRule)
{
    if (!background) {
        return;
    }
    const float w = static_cast<float>(UITools::getWidth(background));
    const float h = static_cast<float>(UITools::getHeight(background));
    const float factor = Factor(w, h, static_cast<float>(engine::Screen::width()),
                                static_cast<float>(engine::Screen::height()), loadingScreenRule);
    if (factor > 1.0f) {
        engine::Transform* t = background->GetTransform();
        const engine::Vector3 s = t->LocalScale();
        // Multiplies the existing scale, so a template's own scaling is kept, and z is left alone.
        t->SetLocalScale({s.x * factor, s.y * factor, s.z});
    }
}
