// Every child the car screens and the ranking bind is in their templates, with the
// component the controller takes from it, rows included.

#include <gtest/gtest.h>

#include "cars/IUICarAtlasController.h"
#include "cars/IUICarAtlasItem.h"
#include "cars/IUICarBuyPowerController.h"
#include "cars/IUICarInfoController.h"
#include "cars/IUICarShopController.h"
#include "cars/IUICarShopMoneyItem.h"
#include "cars/IUIRankController.h"
#include "cars/IUIRankItem.h"
#include "cars/IUIShowCarController.h"
#include "cars/RegisterCarsTypes.h"
#include "engine/TestDriver.h"
#include "engine/Transform.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "tests/cars/CarContentSupport.h"
#include "ui/framework/PanelComponentTypes.h"
#include "ui/widgets/SuperScrollView.h"

namespace {

using cars_test::At;
using cars_test::ExpectPaths;
using cars_test::Instance;

// Instantiates each panel template from the content pack and resolves its controller's bound paths
// against the resulting object tree. Row templates are checked in the same way, starting from the
// object that one entry of the screen's own Paths() leads to. The numeric indexes therefore depend
// on the order of those arrays: reordering one makes a row check start at a different child. A
// failed ASSERT inside ExpectPaths ends only that call, so the remaining screens are still
// checked.
TEST(CarContent, EveryBoundPathOfTheCarScreensIsInItsTemplate)
{
    engine::TestDriver driver;
    RegisterPanelComponentTypes();
    RegisterCarsTypes();
    auto* atlas = Instance("IUICarAtlas");
    ExpectPaths(atlas, IUICarAtlasController::Paths(), "IUICarAtlas");
    // When the atlas or its row child is absent, At gives null and ExpectPaths reports it under
    // this label, so nothing is dereferenced.
    ExpectPaths(At(atlas, IUICarAtlasController::Paths()[4].path), IUICarAtlasItem::Paths(), "IUICarAtlas row");
    auto* shop = Instance("IUICarShop");
    ExpectPaths(shop, IUICarShopController::Paths(), "IUICarShop");
    ExpectPaths(At(shop, IUICarShopController::Paths()[15].path), IUICarShopMoneyItem::Paths(), "IUICarShop top-up row");
    ExpectPaths(Instance("IUICarInfo"), IUICarInfoController::Paths(), "IUICarInfo");
    ExpectPaths(Instance("IUICarBuyPower"), IUICarBuyPowerController::Paths(), "IUICarBuyPower");
    ExpectPaths(Instance("IUIShowCar"), IUIShowCarController::Paths(), "IUIShowCar");

    auto* rank = Instance("IUIRank");
    ExpectPaths(rank, IUIRankController::Paths(), "IUIRank");
    ExpectPaths(At(rank, IUIRankController::Paths()[2].path), IUIRankItem::Paths(), "IUIRank own row");
    ExpectPaths(At(rank, IUIRankController::Paths()[4].path), IUIRankItem::Paths(), "IUIRank list row");
    // The recycling list copies the row the list names, under the scroll's content.
    auto* list = At(rank, IUIRankController::Paths()[3].path)->GetComponent<SuperScrollView>();
    // Compares object identity: the list has to name the very row whose paths were checked just
    // above, not merely one that looks like it.
    EXPECT_EQ(list->item.Get(), At(rank, IUIRankController::Paths()[4].path));
    EXPECT_GT(list->itemHeight, 0.0f);
    EXPECT_GT(list->maxItemCount, 0);
}

}  // namespace
