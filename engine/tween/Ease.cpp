/*
 * Shapes the motion of tweens: time goes in as a fraction and comes out as eased progress, which
 * callers use to blend between two values. Evaluate clamps the time, answers both ends itself and
 * leaves the stretch between them to a formula picked by curve. In and InOut variants are mostly
 * mirrored or half-scaled copies of an Out shape built by the small helpers. Nothing here keeps
 * state, so equal input gives equal output.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;

// Four parabolas joined end to end. The factor 7.5625 is 2.75 squared, so the pieces meet at
// height 1: at t = 2/2.75 the second gives 0.25 + 0.75 and the third 0.0625 + 0.9375. Changing one
// constant alone makes the curve jump.
float OutBounce(float t)
{
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float InPow(float t, float p) { return std::pow(t, p); }
float OutPow(float t, float p) { return 1.0f - std::pow(1.0f - t, p); }
float InOutPow(float t, float p)
{
    return t < 0.5f ? std::pow(2.0f * t, p) / 2.0f : 1.0f - std::pow(-2.0f * t + 2.0f, p) / 2.0f;
}

// A sine wave around 1 that fades by powers of two. At t = 0 the sine is -1, so the result starts
// at 0; at t = 1 it is still about 0.0005 above 1, which Evaluate hides by answering the ends
// itself.
float Elastic(float t)
{
    const float c = 2.0f * kPi / 3.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c) + 1.0f;
}

struct Named {
    const char* name;
    Ease ease;
};

// ParseEase knows only the names listed here, so a curve added to the enum needs a row as well.
constexpr Named kNames[] = {
    {"Unset", Ease::Unset},         {"Linear", Ease::Linear},         {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},     {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},
    {"OutQuad", Ease::OutQuad},     {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},   {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},
    {"OutQuart", Ease::OutQuart},   {"InOutQuart", Ease::InOutQuart}, {"InQuint", Ease::InQuint},
    {"OutQuint", Ease::OutQuint},   {"InOutQuint", Ease::InOutQuint}, {"InExpo", Ease::InExpo},
    {"OutExpo", Ease::OutExpo},     {"InOutExpo", Ease::InOutExpo},   {"InCirc", Ease::InCirc},
    {"OutCirc", Ease::OutCirc},     {"InOutCirc", Ease::InOutCirc},   {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic}, {"InBack", Ease::InBack},
    {"OutBack", Ease::OutBack},     {"InOutBack", Ease::InOutBack},   {"InBounce", Ease::InBounce},
    {"OutBounce", Ease::OutBounce}, {"InOutBounce", Ease::InOutBounce}, {"Flash", Ease::Flash},
    {"InFlash", Ease::InFlash},     {"OutFlash", Ease::OutFlash},     {"InOutFlash", Ease::InOutFlash},
};

}  // namespace

float Evaluate(Ease ease, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    // Exact ends matter because some formulas miss them: InExpo would give 2^-10, about 0.001, at
    // t = 0.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
    case Ease::Linear:
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine: return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad: return InPow(t, 2);
    // A tween whose ease was never set shares the OutQuad formula.
    case Ease::Unset:
    case Ease::OutQuad: return OutPow(t, 2);
    case Ease::InOutQuad: return InOutPow(t, 2);
    case Ease::InCubic: return InPow(t, 3);
    case Ease::OutCubic: return OutPow(t, 3);
    case Ease::InOutCubic: return InOutPow(t, 3);
    case Ease::InQuart: return InPow(t, 4);
    case Ease::OutQuart: return OutPow(t, 4);
    case Ease::InOutQuart: return InOutPow(t, 4);
    case Ease::InQuint: return InPow(t, 5);
    case Ease::OutQuint: return OutPow(t, 5);
    case Ease::InOutQuint: return InOutPow(t, 5);
    case Ease::InExpo: return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                        : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
    case Ease::InElastic: return 1.0f - Elastic(1.0f - t);
    case Ease::OutElastic: return Elastic(t);
    case Ease::InOutElastic:
        return t < 0.5f ? (1.0f - Elastic(1.0f - 2.0f * t)) / 2.0f : (Elastic(2.0f * t - 1.0f) + 1.0f) / 2.0f;
    case Ease::InBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
        const float u = t - 1.0f;
        return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    // Both halves meet at 0.5 in the middle: at t = 0.5 the second one is (1 * -1 + 2) / 2.
    case Ease::InOutBack: {
        const float c = kBack * 1.525f;
        return t < 0.5f ? (std::pow(2.0f * t, 2.0f) * ((c + 1.0f) * 2.0f * t - c)) / 2.0f
                        : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c + 1.0f) * (t * 2.0f - 2.0f) + c) + 2.0f) / 2.0f;
    }
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    return t;
}

// Compares case-sensitively and leaves out untouched when the name is null or unknown, so a
// default set beforehand survives.
bool ParseEase(const char* name, Ease& out)
{
    if (name == nullptr) return false;
    for (const Named& n : kNames) {
        if (std::strcmp(n.name, name) == 0) {
            out = n.ease;
            return true;
        }
    }
    return false;
}

}  // namespace engine
