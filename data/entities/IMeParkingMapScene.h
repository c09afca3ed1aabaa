#pragma once

#include <functional>
#include <memory>

struct TransData;

// The own park view of the park hub's scene, as the park rules see it: where the next bought car
// is parked. The scene lives in the park layer above data; it implements this and the park layer
// installs a locator that finds the view shown by the park hub (`GameDataManager.scene`).
class IMeParkingMapScene {
public:
    virtual ~IMeParkingMapScene() = default;

    // The pose of the first new-car spot on which no car stands (local position and local Euler
    // angles, scale one), or none when every spot is taken. Changes nothing.
    virtual std::shared_ptr<TransData> GetAddNewCarPosAndRot() = 0;

    using Locator = std::function<IMeParkingMapScene*()>;

    // Installs (or, with an empty locator, removes) the way to find the shown own park view.
    static void SetLocator(Locator locator) { locator_() = std::move(locator); }

    // The own park view of the park hub on show, or none.
    static IMeParkingMapScene* Find() { return locator_() ? locator_()() : nullptr; }

private:
    static Locator& locator_() {
        static Locator locator;
        return locator;
    }
};
