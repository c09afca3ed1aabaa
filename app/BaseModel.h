#pragma once

#include "app/ChangeHub.h"
#include "app/CommonEnum.h"

class GameApplication;

// Base of the client models (the root model and the race models): the root and one
// change hub of their own.
class BaseModel : public ChangeHub<CommonEnum::SendEventType> {
public:
    explicit BaseModel(GameApplication* game) : game(game) {}
    virtual ~BaseModel() = default;

    GameApplication* game;
};
