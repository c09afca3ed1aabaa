/*
 * Each frame Update decides whether the arrow image shows and turns the arrow toward the target's
 * place on screen. It relies on Start for the camera and the image.
 */
#include "ui/widgets/UIArrow.h"

#include <cmath>

#include "engine/Transform.h"

using namespace engine;

void UIArrow::ShowImage(bool shown)
{
    if (Image* img = arrowImg.Get()) img->GetGameObject()->SetActive(shown);
}

void UIArrow::Start()
{
    MainCamera = Camera::main();
    if (Transform* a = arrow.Get()) {
        if (Transform* child = a->Find("arrow")) arrowImg = child->GetComponent<Image>();
        a->GetGameObject()->SetActive(true);
    }
}

void UIArrow::Update()
{
    GameObject* goal = target.Get();
    if (!goal) {
        ShowImage(false);
        return;
    }
    Camera* cam = MainCamera.Get();
    GameObject* marker = ArrowObj.Get();
    Transform* a = arrow.Get();
    if (!cam || !marker || !a) return;
    // Without this child the view test is skipped and the arrow stays shown.
    if (Transform* point = marker->GetTransform()->Find("jiantou_01")) {
        const Vector3 v = cam->WorldToViewportPoint(point->Position());
        // The visible area spans 0 to 1 in x and y; the z test rules out points behind the camera.
        const bool inView = v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f && v.z > cam->nearClipPlane &&
                            v.z < cam->farClipPlane;
        if (inView) {
            ShowImage(false);
            return;
        }
    }
    ShowImage(true);
    const Vector3 screen = cam->WorldToScreenPoint(goal->GetTransform()->Position());
    const Vector3 from = a->Position();
    // Subtracting 90 makes zero mean straight up, so a target directly to the right gives -90.
    const float direction = std::atan2(screen.y - from.y, screen.x - from.x) * 180.0f / 3.14159265358979f - 90.0f;
    const float current = a->LocalEulerAngles().z;
    // Takes the short way round: from 350 to 10 the difference is -340, which becomes a turn of
    // 20.
    float delta = std::fmod(direction - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta <= -180.0f) delta += 360.0f;
    const Vector3 e = a->LocalEulerAngles();
    a->SetLocalEulerAngles({e.x, e.y, current + delta});
}
