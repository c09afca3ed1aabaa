#pragma once

#include <functional>
#include <memory>
#include <string>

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
    // A car just bought (already in the player's park record) joins the view, selected. A
    // view that shows no cars ignores it.
    virtual void BuyCarSucc(const std::string& carId) {}

    using Locator = std::function<IMeParkingMapScene*()>;

    // Installs (or, with an empty locator, removes) the way to find the shown own park view.
    static void SetLocator(Locator locator) { locator_() = std::move(locator); }

    // The own park view of the park hub on show, or none.
    static IMeParkingMapScene* Find() { return locator_() ? locator_()() : nullptr; }

    // Shows or hides the park hub's whole scene (the parent object of its scene root), for a
    // full-scene screen that draws its own scene over the park. Does nothing when no park
    // hub is shown or the park layer installed no way to do it.
    using SceneShower = std::function<void(bool show)>;
    static void SetSceneShower(SceneShower shower) { shower_() = std::move(shower); }
    static void ShowScene(bool show)
    {
        if (shower_()) {
            shower_()(show);
        }
    }

private:
    static Locator& locator_() {
        static Locator locator;
        return locator;
    }
    static SceneShower& shower_() {
        static SceneShower shower;
        return shower;
    }
};
