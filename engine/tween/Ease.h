#pragma once

namespace engine {

// The easing curves a tween can follow. Each maps the normalised time t in [0, 1] to
// the normalised progress; the overshooting curves (Back, Elastic) leave [0, 1] on the way.
enum class Ease {
    Unset,  // the default of a tween: OutQuad, as the widgets expect of a plain tween
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
};

// Progress of the curve at t (clamped to [0, 1]); 0 at t = 0 and 1 at t = 1 for every curve.
float Evaluate(Ease ease, float t);

// Parses a curve's name as templates write it ("Linear", "InOutBack", ...); false when unknown.
bool ParseEase(const char* name, Ease& out);

}  // namespace engine
