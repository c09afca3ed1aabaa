#include "race/RegisterRaceTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "race/AreaDetectionController.h"
#include "race/CarController.h"
#include "race/CarMaterials.h"
#include "race/CarspotController.h"
#include "race/ChangeDiffTextureEx.h"
#include "race/ETCTrigger.h"
#include "race/LookAtCamera.h"
#include "race/NoCanSave.h"
#include "race/ObstacaleController.h"
#include "race/StageController.h"
#include "race/RegisterVehicleTypes.h"
#include "race/TruckController.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/RegisterWidgetTypes.h"

void RegisterRaceTypes()
{
    RegisterWidgetTypes();
    engine::RegisterPhysicsTypes();
    auto& r = engine::ComponentRegistry::Instance();
    RegisterVehicleTypes();
    r.Register<CarController>("CarController")
        .Field("isRealPhysics", &CarController::isRealPhysics)
        .Field("TruckObj", &CarController::TruckObj)
        .Field("FL", &CarController::FL)
        .Field("FR", &CarController::FR)
        .Field("displayWheelFL", &CarController::displayWheelFL)
        .Field("displayWheelFR", &CarController::displayWheelFR)
        .Field("displayWheelRL", &CarController::displayWheelRL)
        .Field("displayWheelRR", &CarController::displayWheelRR)
        .Field("chenshen", &CarController::chenshen);
    r.Register<CarMaterials>("CarMaterials").Field("meshRenderer", &CarMaterials::meshRenderer);
    r.Register<CarspotController>("CarspotController")
        .Field("State", &CarspotController::State)
        .Field("render", &CarspotController::render);
    r.Register<StageController>("StageController")
        .Field("initPoint", &StageController::initPoint)
        .Field("camPoint", &StageController::camPoint)
        .Field("targets", &StageController::targets);
    r.Register<ObstacaleController>("ObstacaleController").Field("mtype", &ObstacaleController::mtype);
    r.Register<AreaDetectionController>("AreaDetectionController");
    r.Register<ETCTrigger>("ETCTrigger").Field("mtype", &ETCTrigger::mtype);
    r.Register<NoCanSave>("NoCanSave").Field("isInitPoint", &NoCanSave::isInitPoint);
    r.Register<ChangeDiffTextureEx>("ChangeDiffTextureEx")
        .Field("textureId", &ChangeDiffTextureEx::textureId)
        .Field("Material", &ChangeDiffTextureEx::Material)
        .Field("textures", &ChangeDiffTextureEx::textures);
    r.Register<LookAtCamera>("LookAtCamera").Field("objs", &LookAtCamera::objs);
}
