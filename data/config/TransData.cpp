#include "data/config/TransData.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

TransData::TransData(const engine::GameObject& spot)
    : pos(spot.GetTransform()->LocalPosition()), rot(spot.GetTransform()->LocalEulerAngles())
{
}
