/*
 * Turns the object a little each frame, in proportion to the frame time.
 */
#include "ui/widgets/TweenRot.h"

#include "engine/Time.h"
#include "engine/Transform.h"

void TweenRot::Update()
{
    engine::Vector3 axis;
    switch (tweenType) {
    case 1: axis = {1.0f, 0.0f, 0.0f}; break;
    case 2: axis = {0.0f, 1.0f, 0.0f}; break;
    case 3: axis = {0.0f, 0.0f, -1.0f}; break;
    default: return;
    }
    // At speed 10, a frame of 0.02 seconds turns it 2 degrees.
    GetTransform()->Rotate(axis * (speed * 10.0f * engine::Time::DeltaTime()));
}
