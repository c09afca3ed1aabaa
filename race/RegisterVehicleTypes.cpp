/*
 * Maps field names to the members of the vehicle's records and of its two controllers, so that
 * their values can be filled in by name. A record takes part in two steps: a RecordFieldsOf
 * overload builds its name table, and an engine::FieldTraits specialisation derived from
 * engine::RecordTraits makes the record usable as a field type itself. The order runs from the
 * inside out: wheels, axles and turbine, engine and transmission, then the controllers.
 * RegisterVehicleTypes finally enters the controllers in the shared component registry.
 */
#include "race/RegisterVehicleTypes.h"

#include "engine/assets/RecordFields.h"
#include "engine/physics/RegisterDynamicsTypes.h"
#include "race/TrailerController.h"
#include "race/TruckController.h"

using engine::RecordFields;

// The pointer parameter has no name and is never read; its type alone picks the overload, so a
// null pointer of the right type is enough to reach the table.
const RecordFields<WheelInfo>& RecordFieldsOf(const WheelInfo*)
{
    // A function-local static is built once, on the first call, and lives until the program ends,
    // which is what makes returning a reference to it valid.
    static const auto table = RecordFields<WheelInfo>()
                                  .Field("collider", &WheelInfo::collider)
                                  .Field("visual", &WheelInfo::visual);
    return table;
}

const RecordFields<TrailerWheelInfo>& RecordFieldsOf(const TrailerWheelInfo*)
{
    static const auto table = RecordFields<TrailerWheelInfo>()
                                  .Field("collider", &TrailerWheelInfo::collider)
                                  .Field("visual", &TrailerWheelInfo::visual);
    return table;
}

// C++ wants a specialisation declared before the first use that would instantiate it, so the wheel
// traits stand above the axle tables, whose fields are wheels.
template <>
struct engine::FieldTraits<WheelInfo> : engine::RecordTraits<WheelInfo> {};
template <>
struct engine::FieldTraits<TrailerWheelInfo> : engine::RecordTraits<TrailerWheelInfo> {};

const RecordFields<AxleInfo>& RecordFieldsOf(const AxleInfo*)
{
    static const auto table = RecordFields<AxleInfo>()
                                  .Field("leftWheel", &AxleInfo::leftWheel)
                                  .Field("rightWheel", &AxleInfo::rightWheel)
                                  .Field("motor", &AxleInfo::motor)
                                  .Field("steering", &AxleInfo::steering)
                                  .Field("steerCoeff", &AxleInfo::steerCoeff);
    return table;
}

const RecordFields<TrailerAxleInfo>& RecordFieldsOf(const TrailerAxleInfo*)
{
    static const auto table = RecordFields<TrailerAxleInfo>()
                                  .Field("leftWheel", &TrailerAxleInfo::leftWheel)
                                  .Field("rightWheel", &TrailerAxleInfo::rightWheel);
    return table;
}

const RecordFields<Turbine>& RecordFieldsOf(const Turbine*)
{
    static const auto table = RecordFields<Turbine>()
                                  .Field("spinupSpeedMod", &Turbine::spinupSpeedMod)
                                  .Field("maxRpm", &Turbine::maxRpm)
                                  .Field("startRpm", &Turbine::startRpm)
                                  .Field("powerModifier", &Turbine::powerModifier);
    return table;
}

// Turbine's traits have to precede the Engine table, which lists a turbine as one of its fields.
// The axle traits are needed by the time the controllers register their axle lists.
template <>
struct engine::FieldTraits<AxleInfo> : engine::RecordTraits<AxleInfo> {};
template <>
struct engine::FieldTraits<TrailerAxleInfo> : engine::RecordTraits<TrailerAxleInfo> {};
template <>
struct engine::FieldTraits<Turbine> : engine::RecordTraits<Turbine> {};

// hasTurbine and turbine are separate entries: the turbine's numbers can be present whatever the
// flag says.
const RecordFields<Engine>& RecordFieldsOf(const Engine*)
{
    static const auto table = RecordFields<Engine>()
                                  .Field("maxRpm", &Engine::maxRpm)
                                  .Field("minRpm", &Engine::minRpm)
                                  .Field("hasTurbine", &Engine::hasTurbine)
                                  .Field("turbine", &Engine::turbine)
                                  .Field("powerArray", &Engine::powerArray);
    return table;
}

const RecordFields<Transmission>& RecordFieldsOf(const Transmission*)
{
    static const auto table = RecordFields<Transmission>()
                                  .Field("shiftUpRpm", &Transmission::shiftUpRpm)
                                  .Field("shiftDownRpm", &Transmission::shiftDownRpm)
                                  .Field("gearRatios", &Transmission::gearRatios)
                                  .Field("finalGearRatio", &Transmission::finalGearRatio)
                                  .Field("gear", &Transmission::gear)
                                  .Field("shiftDuration", &Transmission::shiftDuration)
                                  .Field("shiftDisableDuration", &Transmission::shiftDisableDuration);
    return table;
}

// These two come last among the traits because TruckController, registered below, has an engine
// and a transmission as fields.
template <>
struct engine::FieldTraits<Engine> : engine::RecordTraits<Engine> {};
template <>
struct engine::FieldTraits<Transmission> : engine::RecordTraits<Transmission> {};

void RegisterVehicleTypes()
{
    engine::RegisterDynamicsTypes();
    auto& r = engine::ComponentRegistry::Instance();
    // The strings are the outward names. Renaming a member in C++ needs no change to its string,
    // while changing a string cuts off data that still uses the former name.
    r.Register<TruckController>("TruckController")
        .Field("axleInfos", &TruckController::axleInfos)
        .Field("engine", &TruckController::engine)
        .Field("transmission", &TruckController::transmission)
        .Field("speedSensitiveSteering", &TruckController::speedSensitiveSteering)
        .Field("maxSteeringAngle", &TruckController::maxSteeringAngle)
        .Field("minSteeringAngle", &TruckController::minSteeringAngle)
        .Field("awd", &TruckController::awd)
        .Field("maxBrakeTorque", &TruckController::maxBrakeTorque)
        .Field("abs", &TruckController::abs);
    r.Register<TrailerController>("TrailerController")
        .Field("trailerAxleInfos", &TrailerController::trailerAxleInfos)
        .Field("trailerBrakeTorque", &TrailerController::trailerBrakeTorque);
}
