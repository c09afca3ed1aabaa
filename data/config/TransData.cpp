/*
 * Both constructors copy an object's local pose, so the values are relative to its parent and do
 * not follow the object when it moves later.
 */
#include "data/config/TransData.h"

#include "data/entities/GDCar.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

TransData::TransData(const engine::GameObject& spot)
    : pos(spot.GetTransform()->LocalPosition()), rot(spot.GetTransform()->LocalEulerAngles())
{
}

TransData::TransData(const GDCar& car, const engine::GameObject& object)
    : carGuid(car.Id),
      carId(car.TemplateId),
      pos(object.GetTransform()->LocalPosition()),
      rot(object.GetTransform()->LocalEulerAngles()),
      scale(object.GetTransform()->LocalScale())
{
}
