/*
 * Runs the panel where the player remodels or expands the park, with a turning 3D preview of the
 * chosen layout. Awake binds the children and the tab handlers; OnShow picks the first tab and
 * connects the preview's texture to the raw image. A tab leads to SetType, which opens one page
 * and gives it a callback, and through that callback the page's chosen row reaches Preview and the
 * preview scene. WithNewParkingMap turns a row into a change request, loading the layout first if
 * needed and moving the player's validated cars onto the new layout's places.
 */
#include "park/UIParkingMapController.h"

#include "app/AssetsManager.h"
#include "app/GameApplication.h"
#include "app/GameDataManager.h"
#include "data/config/ConfigDataTool.h"
#include "data/config/ConfigRows.h"
#include "data/config/MapEditDataProvider.h"
#include "data/config/StringConfDataProvider.h"
#include "data/entities/GDParkingMap.h"
#include "data/entities/GDPlayer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/messages/ReqChangeParkingMap.h"
#include "park/BuildingScreenTools.h"
#include "park/MeParkingMapBuildingController.h"
#include "park/MeParkingMapScene.h"
#include "park/ParkingMapBuilding.h"
#include "park/UIMainController.h"
#include "park/UIMapEditScene.h"
#include "park/UIMapScene.h"
#include "park/UIParkingMapTabs.h"
#include "race/CarController.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/PanelChild.h"
#include "ui/screens/UITopBar.h"
#include "ui/widgets/UITabEx.h"
#include "ui/widgets/UITools.h"

namespace {

constexpr const char* TopBar = "Anchor/UITopBar";
constexpr const char* Temp = "Anchor/temp";
constexpr const char* TabRemodel = "Anchor/tabs/btnRemodel";
constexpr const char* TabExpand = "Anchor/tabs/btnExpand";
constexpr const char* RedRemodel = "Anchor/tabs/btnRemodel/red";
constexpr const char* RedExpand = "Anchor/tabs/btnExpand/red";
constexpr const char* Raw = "Anchor/rawImage";
constexpr const char* Effect = "Anchor/effect";
constexpr const char* RemodelPanel = "Anchor/Remodel";
constexpr const char* ExpandPanel = "Anchor/Expand";
constexpr const char* ExpandCaption = "Anchor/Expand/btn/lab";
constexpr const char* PreviewRig = "MapScene";
constexpr const char* PreviewParent = "MapScene/parentTrans";
constexpr const char* PreviewPivot = "MapScene/CamParent";
constexpr const char* PreviewCam = "MapScene/CamParent/Cam";
constexpr const char* PreviewPlaceholder = "MapScene/CamParent/Cam/CameraPH";

std::string Text(const char* key) { return StringConfDataProvider::GetInstance().GetValue(key); }

// Gives 0 when there is no player or no park, and also when reading the level throws, so OnShow
// can compare the result without checks of its own.
int32_t ParkLevel(const std::shared_ptr<GDPlayer>& player)
{
    try {
        return player && player->ParkingMap ? player->ParkingMap->Level() : 0;
    } catch (const std::exception&) {
        return 0;  // a park without its layout row counts as the lowest
    }
}

// An exception while working out the rule counts as no red mark, so it cannot stop the panel from
// opening.
bool RedRule(const std::shared_ptr<GDPlayer>& player)
{
    try {
        return player && player->IsShowSheShiRed();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

const std::vector<PanelPath>& UIParkingMapController::BoundPaths()
{
    // Built on the first call and returned by reference, so later calls share one list. The
    // entries with named constants are those Awake looks up, which keeps the list and the binding
    // on the same path; the ones written out here are not bound in Awake.
    static const std::vector<PanelPath> paths = {
        {TopBar, "UITopBar"},
        {Temp, ""},
        {TabRemodel, "UITabEx"},
        {TabExpand, "UITabEx"},
        {RedRemodel, ""},
        {RedExpand, ""},
        {Raw, "RawImage"},
        {Effect, ""},
        {RemodelPanel, ""},
        {ExpandPanel, ""},
        {ExpandCaption, "Text"},
        {PreviewRig, ""},
        {PreviewParent, ""},
        {PreviewPivot, ""},
        {PreviewCam, ""},
        {PreviewPlaceholder, "CameraPlaceHolder"},
        {std::string_view("Anchor/Expand/labCarCurNum"), "Text"},
        {std::string_view("Anchor/Expand/labCarNextNum"), "Text"},
        {std::string_view("Anchor/Expand/labBuildCurNum"), "Text"},
        {std::string_view("Anchor/Expand/labBuildNexNum"), "Text"},
        {std::string_view("Anchor/Expand/labSpecialBuildCurNum"), "Text"},
        {std::string_view("Anchor/Expand/labSpecialBuildNextNum"), "Text"},
        {std::string_view("Anchor/Expand/labRewardCurNum"), "Text"},
        {std::string_view("Anchor/Expand/labRewardNextNum"), "Text"},
        {std::string_view("Anchor/Expand/btn"), "Button"},
        {std::string_view("Anchor/Expand/cost/icon"), "Image"},
        {std::string_view("Anchor/Expand/cost/lab"), "Text"},
        {std::string_view("Anchor/Remodel/btnLeft"), "Button"},
        {std::string_view("Anchor/Remodel/btnRight"), "Button"},
        {std::string_view("Anchor/Remodel/labMapName"), "Text"},
        {std::string_view("Anchor/Remodel/labCarNum"), "Text"},
        {std::string_view("Anchor/Remodel/labBuildNum"), "Text"},
        {std::string_view("Anchor/Remodel/labSpecialBuildNum"), "Text"},
        {std::string_view("Anchor/Remodel/labRewardNum"), "Text"},
        {std::string_view("Anchor/Remodel/btn"), "Button"},
        {std::string_view("Anchor/Remodel/btnUseing"), "Button"},
        {std::string_view("Anchor/Remodel/cost/num"), "Text"},
        {std::string_view("Anchor/Remodel/cost/icon"), "Image"},
        {std::string_view("Anchor/Remodel/grid"), ""},
        {std::string_view("Anchor/Remodel/grid/item"), "Button"},
        {std::string_view("Anchor/Remodel/grid/item/select"), "Image"},
        {std::string_view("Anchor/Remodel/grid/item/bg"), "Image"},
        {std::string_view("Anchor/Remodel/grid/item/icon"), "Image"},
        {std::string_view("Anchor/Remodel/grid/item/mask"), ""},
        {std::string_view("Anchor/Remodel/stars"), "RectTransform"},
        {std::string_view("Anchor/Remodel/stars/star"), "Image"},
    };
    return paths;
}

void UIParkingMapController::Awake()
{
    engine::GameObject* root = GetGameObject();
    sUITopBar = PanelChild<UITopBar>(root, TopBar);
    tempParent = PanelChildObject(root, Temp);
    btnRemodel = PanelChild<UITabEx>(root, TabRemodel);
    btnExpand = PanelChild<UITabEx>(root, TabExpand);
    ractRed = PanelChildObject(root, RedRemodel);
    ractRed2 = PanelChildObject(root, RedExpand);
    rawImage = PanelChild<engine::RawImage>(root, Raw);
    effect = PanelChildObject(root, Effect);
    labBtnKuoJian = PanelChild<engine::Text>(root, ExpandCaption);
    CameraPH = PanelChild<CameraPlaceHolder>(root, PreviewPlaceholder);
    // The page components are added in code, so the template needs only the bare objects at these
    // paths. A missing object leaves its Ref empty, and SetType checks for that.
    if (engine::GameObject* panel = PanelChildObject(root, RemodelPanel)) {
        sUIParkingMapRemodel = panel->AddComponent<UIParkingMapRemodel>();
    }
    if (engine::GameObject* panel = PanelChildObject(root, ExpandPanel)) {
        sUIParkingMapExpand = panel->AddComponent<UIParkingMapExpand>();
    }
    if (engine::GameObject* rig = PanelChildObject(root, PreviewRig)) {
        // Reuses a UIMapScene already on the rig and adds one only if there is none, so the rig
        // does not end up with two of them turning the pivot and replacing the texture.
        scene = rig->GetComponent<UIMapScene>() ? rig->GetComponent<UIMapScene>() : rig->AddComponent<UIMapScene>();
        if (engine::GameObject* parent = PanelChildObject(root, PreviewParent)) {
            scene->parentTrans = parent->GetTransform();
        }
        scene->CamParent = PanelChildObject(root, PreviewPivot);
        scene->Cam = PanelChildObject(root, PreviewCam);
    }
    // Must be in place before OnShow, which opens the first page by pressing a tab and not by
    // calling SetType itself.
    if (btnRemodel) {
        btnRemodel->OnClickHandler = [this] { OnBtnRemodelClick(); };
    }
    if (btnExpand) {
        btnExpand->OnClickHandler = [this] { OnBtnExpandClick(); };
    }
}

void UIParkingMapController::OnShow(GameApplication* g, std::shared_ptr<UIParkingMapData> data)
{
    game = g;
    // A caller may pass no data. The fresh object gives the code below a type to read and, for a
    // low park level, to overwrite.
    if (!data) {
        data = std::make_shared<UIParkingMapData>();
    }
    std::shared_ptr<GDPlayer> player = BuildingScreenTools::Player(game);
    UITools::SetActive(tempParent.Get(), false);
    showEffect(false);
    if (UITopBar* bar = sUITopBar.Get()) {
        bar->OnShow(game, this);
    }
    // Forgets the page from the last visit. SetType returns early for the type it already holds,
    // so without this reset a reopened panel would not fill the same page again.
    curUIType = 0;
    const int32_t level = ParkLevel(player);
    // Levels 0 and 1 hide the remodel tab, and the check further down sends the same levels to the
    // expand page. At level 2 the tab shows and the opener's choice of page is kept.
    if (btnRemodel) {
        btnRemodel->GetGameObject()->SetActive(level > 1);
    }
    const bool red = RedRule(player);
    auto& state = GameDataManager::GetInstance();
    // The flag is read here before it is set below, so the marks show on the visit that sets it
    // and stay off on later ones for as long as it remains set.
    UITools::SetActive(ractRed.Get(), red && !state.IsShowEdUIParkingMap);
    UITools::SetActive(ractRed2.Get(), red && !state.IsShowEdUIParkingMap);
    if (red) {
        state.IsShowEdUIParkingMap = true;
    }
    if (level < 2) {
        // Writes into the object the opener passed in, so an opener that keeps its data will see
        // the changed type.
        data->type = Expand;
        UITools::setLabelText(labBtnKuoJian.Get(), Text("Txt_UIShop_BtnBuy"));
    } else {
        UITools::setLabelText(labBtnKuoJian.Get(), Text("Txt_UIParkingMap_BtnExpand"));
    }
    if (UITabEx* tab = data->type == Expand ? btnExpand.Get() : btnRemodel.Get()) {
        tab->OnclickWithoutMusic();
    }
    if (UIMapScene* preview = scene.Get()) {
        preview->LoadLight(game, LightPath);
        // Func has to be set before LoadRawTex, because that call hands over the new texture at
        // once and nothing sends it again later.
        preview->Func = [this](std::shared_ptr<engine::RenderTexture> texture) { LoadTex(std::move(texture)); };
        preview->isRot = true;
        preview->LoadRawTex();
    }
    if (red) {
        state.IsShowEdUIParkingMap = true;
        // The hub refreshes after the flag is set, so whatever reads the flag already counts this
        // visit. The cast also gives null when the hub is not open, and then nothing is refreshed.
        if (auto* hub = game && game->guiManager ? dynamic_cast<UIMainController*>(game->guiManager->GetPanel("UIMain")) : nullptr) {
            hub->SetBtnSheShiState();
        }
    }
}

void UIParkingMapController::OnHide()
{
    if (UITopBar* bar = sUITopBar.Get()) {
        bar->OnHide();
    }
    if (UIMapScene* preview = scene.Get()) {
        preview->OnHide();
    }
    // The preview's OnHide already detaches the camera; this also covers a panel whose template
    // had no preview rig.
    if (engine::GameObject* main = engine::GameObject::Find("MainCamera")) {
        if (auto* camera = main->GetComponent<engine::Camera>()) {
            camera->targetTexture = nullptr;
        }
    }
}

void UIParkingMapController::OnBtnRemodelClick() { SetType(Remodel); }

// Expanding needs a next layout, found through the current row's KuoJianId. If there is no current
// row or the id has no row, the player gets a tip and the remodel tab is pressed instead, so the
// expand page is not opened with nothing to offer.
void UIParkingMapController::OnBtnExpandClick()
{
    std::shared_ptr<GDPlayer> player = BuildingScreenTools::Player(game);
    auto current = player ? player->ParkingMapConfig() : nullptr;
    if (current && MapEditDataProvider::GetInstance().GetDataById(current->KuoJianId)) {
        SetType(Expand);
        return;
    }
    BuildingScreenTools::Tip(game, "Txt_Tips_ParkingMapNoCanExpand");
    if (btnRemodel) {
        btnRemodel->OnclickWithoutMusic();
    }
}

void UIParkingMapController::SetType(int32_t type)
{
    // Pressing the tab of the open page stops here, so the page is not filled again and the
    // preview is not reloaded.
    if (type == curUIType) {
        return;
    }
    curUIType = type;
    // Both pages are switched before one is filled, so SetData runs on an object that has already
    // been made active.
    if (sUIParkingMapRemodel) {
        sUIParkingMapRemodel->GetGameObject()->SetActive(type == Remodel);
    }
    if (sUIParkingMapExpand) {
        sUIParkingMapExpand->GetGameObject()->SetActive(type == Expand);
    }
    // The pages know nothing of the preview scene; they only call this with the row to show.
    auto preview = [this](std::shared_ptr<MapEdit> row) { Preview(std::move(row)); };
    if (type == Remodel && sUIParkingMapRemodel) {
        sUIParkingMapRemodel->SetData(game, preview);
    } else if (type == Expand && sUIParkingMapExpand) {
        sUIParkingMapExpand->SetData(game, preview);
    }
}

// An empty row keeps the layout now on show, but the call still counts for the effect flag below.
void UIParkingMapController::Preview(std::shared_ptr<MapEdit> row)
{
    if (UIMapScene* preview = scene.Get(); preview && row) {
        preview->LoadMap(game, row->GetPrefab());
    }
    // The flag is tested before it is set, so a call that finds it unset loads its layout without
    // the effect, and the calls after it play the effect over the change.
    if (isFrist) {
        showEffect(true);
    }
    isFrist = true;
}

void UIParkingMapController::showEffect(bool show)
{
    UITools::SetActive(effect.Get(), show);
    // When hiding, the animation stays null and the method ends after the object is switched off.
    auto* animation = show && effect ? effect->GetComponent<engine::SkeletonAnimation>() : nullptr;
    if (!animation || !animation->skeletonData) {
        return;
    }
    if (auto entry = animation->AnimationState.SetAnimation(0, "come", true)) {
        // The callback keeps a Ref to the effect object and not to this controller, so an
        // animation that completes after the panel is destroyed finds nothing and does no harm.
        engine::Ref<engine::GameObject> shown = effect;
        entry->Complete = [shown](engine::SkeletonTrackEntry&) {
            if (engine::GameObject* go = shown.Get()) {
                go->SetActive(false);
            }
        };
    }
}

void UIParkingMapController::LoadTex(std::shared_ptr<engine::RenderTexture> texture)
{
    if (engine::RawImage* image = rawImage.Get()) {
        // The image takes the texture's own size of 1688 by 742, so the preview is not stretched.
        UITools::setWidthHeight(image, UIMapScene::TextureWidth, UIMapScene::TextureHeight);
        image->texture = std::move(texture);
    }
}

// Works out where each validated car stands in another layout by building a temporary copy of that
// layout and reading its car places. The template must already be loaded, since nothing is awaited
// here; WithNewParkingMap takes care of that. Returns null if the player, the park or the template
// is missing, and this is decided before the copy is made, so no copy is left behind.
std::shared_ptr<ReqChangeParkingMap> UIParkingMapController::GetNewtParkingMapByData(GameApplication* g,
                                                                                    const std::shared_ptr<MapEdit>& row)
{
    std::shared_ptr<GDPlayer> player = BuildingScreenTools::Player(g);
    auto layout = row && g && g->assetsManager ? g->assetsManager->GetLoadedAsset<engine::Template>(row->GetPrefab()) : nullptr;
    if (!player || !player->ParkingMap || !layout) {
        return nullptr;
    }
    using Poses = Orvan::OrderedMap<std::string, std::shared_ptr<GDVecter3>>;
    auto positions = std::make_shared<Poses>();
    auto rotations = std::make_shared<Poses>();
    engine::GameObject* instance = engine::Instantiate(*layout, nullptr, false);
    instance->GetTransform()->SetLocalPosition(engine::Vector3(0.0f));
    instance->GetTransform()->SetLocalEulerAngles(engine::Vector3(0.0f));
    auto* builder = instance->AddComponent<MeParkingMapBuildingController>();
    builder->game = g;
    // Init has to come before script is read below, and the game must be set on the builder before
    // Init.
    builder->Init(row);
    // Stands in when the builder has no script. The loop then finds no place for any car and the
    // request goes out with empty maps.
    const std::vector<engine::Ref<engine::GameObject>> empty;
    const auto& places = builder->script ? builder->script->carCarspots : empty;
    // The player's own view is used only to read how each car object is built. Without it the
    // offset stays 0.
    MeParkingMapScene* own = nullptr;
    if (UIMapEditScene* root = GameDataManager::GetInstance().scene.Get()) {
        own = root->scriptUIMainScene.Get();
    }
    std::size_t i = 0;
    if (player->ParkingMap->ValidatedCars) {
        for (const auto& [carId, record] : *player->ParkingMap->ValidatedCars) {
            // Cars take places by their order in the map. With three cars and two places, the
            // third is logged and left out. The index also moves on past an empty place, so that
            // place costs one car its position and the next car takes the next place.
            if (i >= places.size() || !places[i]) {
                engine::LogWarningF("the layout {} has no place for validated car {}; it is left out", row->Id, carId);
                ++i;
                continue;
            }
            engine::Transform* place = places[i]->GetTransform();
            ++i;
            engine::Vector3 position = place->LocalPosition();
            const engine::Vector3 rotation = place->LocalEulerAngles();
            float offset = 0.0f;  // a car without an object in the own park stands on the place itself
            if (own) {
                const auto it = own->carGuidObjs.find(carId);
                auto* car = it != own->carGuidObjs.end() && it->second ? it->second->GetComponent<CarController>() : nullptr;
                if (car && car->chenshen) {
                    offset = car->chenshen->LocalPosition().z;
                }
            }
            // The offset is applied along the axis picked by the place's y angle. For a place at x
            // 10 and an offset of 2, an angle of 90 gives x 8 and 270 gives x 12; other angles
            // leave x alone and take the offset off z.
            if (rotation.y == 90.0f) {
                position.x -= offset;
            } else if (rotation.y == 270.0f) {
                position.x += offset;
            } else {
                position.z -= offset;
            }
            // Both maps are filled together, so they hold the same car ids; a car that was left
            // out is in neither.
            positions->Put(carId, ConfigDataTool::GetGDVecter3(position));
            rotations->Put(carId, ConfigDataTool::GetGDVecter3(rotation));
        }
    }
    auto request = std::make_shared<ReqChangeParkingMap>();
    request->MapId = row->Id;
    request->CarPositions = positions;
    request->CarRotations = rotations;
    // Comes after the loop because places refers to a list held by a component of this copy.
    engine::Destroy(instance);
    return request;
}

// Calls send at most once. With the layout already loaded this happens before the method returns,
// otherwise after the load, so a caller must be ready for both.
void UIParkingMapController::WithNewParkingMap(const std::shared_ptr<MapEdit>& row,
                                               std::function<void(std::shared_ptr<ReqChangeParkingMap>)> send)
{
    if (!row || !game || !game->assetsManager) {
        return;
    }
    if (game->assetsManager->GetLoadedAsset<engine::Template>(row->GetPrefab())) {
        if (auto request = GetNewtParkingMapByData(game, row)) {
            send(std::move(request));
        }
        return;
    }
    StartCoroutine(LoadThenBuild(row, std::move(send)));
}

// The row and the callback are taken by value because they must outlast the caller while the load
// is awaited.
engine::Task UIParkingMapController::LoadThenBuild(std::shared_ptr<MapEdit> row,
                                                   std::function<void(std::shared_ptr<ReqChangeParkingMap>)> send)
{
    auto load = game->assetsManager->LoadAsset<engine::Template>(row->GetPrefab());
    co_await *load;
    // A failed load and a request that could not be built end the same way: the player is asked to
    // try again and send is not called.
    auto request = load->Result() ? GetNewtParkingMapByData(game, row) : nullptr;
    if (!request) {
        BuildingScreenTools::Tip(game, "Txt_Tips_PleaseTryAgain");
        co_return;
    }
    send(std::move(request));
}
