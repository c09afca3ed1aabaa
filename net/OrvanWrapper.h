#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Task.h"

namespace Orvan {

// The scene object component of the network framework: it hosts every network task
// (OrvanManager::Spawn), relays the application's pause and resume, and has the frame
// loop poll the network context once per frame while it lives.
class OrvanWrapper : public engine::Component {
public:
    engine::Event<> OnPause;
    engine::Event<> OnResume;

    engine::Coroutine Spawn(engine::Task task) { return StartCoroutine(std::move(task)); }

    // Run by the engine when the application is paused (true) or resumed (false).
    void OnApplicationPause(bool pause) override;
    // Run by the engine when the application quits.
    void OnApplicationQuit() override;
    // A change of focus does nothing.
    void OnApplicationFocus(bool) override {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::EventToken pollToken_;
};

}  // namespace Orvan
