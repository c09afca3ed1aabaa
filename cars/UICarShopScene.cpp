/*
 * Swaps the single box model shown in the shop scene: the old object is destroyed first, then a
 * new one is made from a template that has already been loaded.
 */
#include "cars/UICarShopScene.h"

#include "app/AssetsManager.h"
#include "app/GameApplication.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/ui/RectTransform.h"

void UICarShopScene::ShowBox(const std::string& path)
{
    if (_KaiXiangDongHuaAnimObj) {
        engine::Destroy(_KaiXiangDongHuaAnimObj.Get());
    }
    // Cleared before the early return below, so a path with no loaded template leaves no box shown
    // and no reference to the destroyed one.
    _KaiXiangDongHuaAnimObj = nullptr;
    auto t = game && game->assetsManager ? game->assetsManager->GetLoadedAsset<engine::Template>(path) : nullptr;
    if (!t || !_boxCarParentTrans) {
        return;
    }
    engine::GameObject* box = engine::Instantiate(*t, _boxCarParentTrans.Get());
    box->GetTransform()->SetLocalPosition({0, 0, 0});
    box->GetTransform()->SetLocalEulerAngles({0, 180, 0});
    box->GetTransform()->SetLocalScale({1.4f, 1.4f, 1.4f});
    box->SetActive(true);
    _KaiXiangDongHuaAnimObj = box;
}
