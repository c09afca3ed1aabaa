#include "race/RaceModel.h"

RaceModel::RaceModel(GameApplication* game, std::shared_ptr<Maps> map, std::shared_ptr<Cars> car)
    : BaseModel(game), carConf(std::move(car)), mapData(std::move(map))
{
}

RaceModel::RaceModel(GameApplication* game, std::shared_ptr<EditModel> editModel, std::shared_ptr<Cars> car)
    : BaseModel(game), carConf(std::move(car)), editModelConf(std::move(editModel))
{
}

RaceModel::RaceModel(GameApplication* game, std::shared_ptr<MapEdit> mapEdit, std::shared_ptr<GDCar> car)
    : BaseModel(game), mapEdit(std::move(mapEdit)), car(std::move(car))
{
}
