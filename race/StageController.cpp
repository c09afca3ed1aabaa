/*
 * Checks a stage's references at start and throws with the stage's name, and the index of a bad
 * target, before they are used. An empty target list passes.
 */
#include "race/StageController.h"

#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "race/CarspotController.h"

void StageController::Start()
{
    const std::string stage = GetGameObject()->Name();
    if (!initPoint) {
        throw std::runtime_error("stage \"" + stage + "\" has no start point (StageController.initPoint)");
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (!targets[i]) {
            throw std::runtime_error("stage \"" + stage + "\" target " + std::to_string(i) + " is not a slot");
        }
    }
}
