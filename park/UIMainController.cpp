/*
 * Runs the park's main screen: it places the park scene, opens other screens from its buttons and
 * keeps the red marks current. OnShow stores the game, loads the scene and publishes it in
 * GameDataManager, then sets up the bar, guides and marks and subscribes to the event hub. Later
 * hub events recompute the marks tied to them. Enabling and disabling only switch the scene's
 * visibility; OnHide gives up the scene and the subscription, and OnDestroy does what is left if
 * OnHide did not run.
 */
#include "park/UIMainController.h"

#include "app/EventListener.h"
#include "app/EventManager.h"
#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/GameDataManager.h"
#include "app/MusicManager.h"
#include "data/config/ConfigRows.h"
#include "data/config/ConstValueDataProvider.h"
#include "data/config/GuideDataProvider.h"
#include "data/config/ShopDataProvider.h"
#include "data/config/StringConfDataProvider.h"
#include "data/config/TextFormat.h"
#include "data/entities/GDParkingMap.h"
#include "data/entities/GDPlayer.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/assets/Instantiate.h"
#include "engine/ui/Button.h"
#include "cars/UICarMenuController.h"
#include "park/ParkPanelData.h"
#include "race/StageFlowData.h"
#include "race/UIChallengeRaceData.h"
#include "park/ParkSceneTools.h"
#include "park/UIBuildingMoneyPanel.h"
#include "park/UIMapEditScene.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/PanelChild.h"
#include "ui/screens/UIGuideController.h"
#include "ui/screens/UITopBar.h"
#include "ui/widgets/UITools.h"

namespace {

// BoundPaths and Awake share these constants, so the published list and the lookups cannot drift
// apart when a child is renamed.
constexpr const char* BtnCarShop = "Anchor/left/btns/btn_UICarShop";
constexpr const char* BtnShop = "Anchor/left/btns/btn_UIShop";
constexpr const char* BtnSheShi = "Anchor/left/btns/btn_UISheShi";
constexpr const char* BtnStart = "Anchor/bottom/bottom_right/btn_Sart";
constexpr const char* BtnEdit = "Anchor/bottom/bottom_left/btn_UIBianJi";
constexpr const char* BtnEditGray = "Anchor/bottom/bottom_left/btn_UIBianJiGray";
constexpr const char* RedBianJi = "Anchor/bottom/bottom_left/btn_UIBianJi/red";
constexpr const char* RedSheShi = "Anchor/left/btns/btn_UISheShi/red";
constexpr const char* RedShop = "Anchor/left/btns/btn_UIShop/red";
constexpr const char* RedStart = "Anchor/bottom/bottom_right/btn_Sart/effect";
constexpr const char* MoneyLayer = "Anchor/UIBuildingMoneyPanel";
constexpr const char* MoneyItem = "Anchor/UIBuildingMoneyPanel/money";
constexpr const char* TopBar = "Anchor/UITopBar";

// The pointer is borrowed from the provider and can be null, so each caller tests it before
// reading a field.
const BaseConfig* Config()
{
    return ConstValueDataProvider::GetInstance().BaseConfig().get();
}

void Show(const engine::Ref<engine::GameObject>& go, bool on)
{
    if (go) {
        go->SetActive(on);
    }
}

}  // namespace

const std::vector<PanelPath>& UIMainController::BoundPaths()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<PanelPath> paths = {
        {BtnCarShop, "Button"}, {BtnShop, "Button"},     {BtnSheShi, "Button"},  {BtnStart, "Button"},
        {BtnEdit, "Button"},    {BtnEditGray, "Button"}, {RedBianJi, ""},        {RedSheShi, ""},
        {RedShop, ""},          {RedStart, ""},          {MoneyLayer, "UIBuildingMoneyPanel"},
        {MoneyItem, "Button"},  {TopBar, "UITopBar"},
    };
    return paths;
}

void UIMainController::Awake()
{
    engine::GameObject* root = GetGameObject();
    rectRedBtnStart = PanelChildObject(root, RedStart);
    // Marks start hidden; the SetBtn methods decide about them once OnShow has stored the game.
    Show(rectRedBtnStart, false);
    if (auto* b = PanelChild<engine::Button>(root, BtnCarShop)) {
        UITools::onAddClick(b, [this] { OnBtnCarShopClick(); });
    }
    if (auto* b = PanelChild<engine::Button>(root, BtnShop)) {
        UITools::onAddClick(b, [this] { OnBtnShopClick(); });
    }
    btnEdit = PanelChild<engine::Button>(root, BtnEdit);
    btnEditGray = PanelChild<engine::Button>(root, BtnEditGray);
    // The normal and the grey button share one handler. SetBtnEditState shows one of the two, and
    // the handler tests IsEditOpen itself, so a click on the grey one ends in the tip.
    for (engine::Button* b : {btnEdit.Get(), btnEditGray.Get()}) {
        if (b) {
            UITools::onAddClick(b, [this] { OnBtnBianJiClick(); });
        }
    }
    if (auto* b = PanelChild<engine::Button>(root, BtnSheShi)) {
        UITools::onAddClick(b, [this] { OnBtnSheShiClick(); });
    }
    if (auto* b = PanelChild<engine::Button>(root, BtnStart)) {
        UITools::onAddClick(b, [this] { OnBtnStartClick(); });
    }
    rectRedBianJi = PanelChildObject(root, RedBianJi);
    rectRedSheShi = PanelChildObject(root, RedSheShi);
    rectRedShop = PanelChildObject(root, RedShop);
    Show(rectRedBianJi, false);
    Show(rectRedSheShi, false);
    Show(rectRedShop, false);
    moneyPanel = PanelChild<UIBuildingMoneyPanel>(root, MoneyLayer);
    scriptUITopBar = PanelChild<UITopBar>(root, TopBar);
}

void UIMainController::OnShow(GameApplication* g, std::shared_ptr<UIMainData>)
{
    if (const BaseConfig* c = Config()) {
        MusicManager::GetInstance()->PlayBacksound(c->Music_mainscene, 0.5f);
    }
    game = g;
    // Needs game to be set first, as the scene is placed with it. The steps below fetch the scene
    // from GameDataManager and skip their scene work when placing it failed.
    LoadScene();
    if (UIMapEditScene* scene = GameDataManager::GetInstance().scene.Get()) {
        CameraPH = scene->CameraPH;
        scene->GetGameObject()->SetActive(true);
    }
    if (UITopBar* bar = scriptUITopBar.Get()) {
        bar->OnShow(game, this);
        bar->ShowPlayerInfo();
    }
    if (moneyPanel) {
        moneyPanel->OnShow(game);
    }
    if (UIMapEditScene* scene = GameDataManager::GetInstance().scene.Get()) {
        scene->ShowMainScene(game);
        scene->DragSceneCamera();
    }
    std::shared_ptr<GDPlayer> player = game && game->gameData ? game->gameData->Player() : nullptr;
    // A player who already owns a car needs no car shop guide, so it is saved as done. This comes
    // before ShowGuide, which passes over finished guides.
    if (player && player->Cars && player->Cars->size() > 0 && !player->IsGuideEd(GuideFuncType::CarShop)) {
        game->gameData->SaveGuideFuncType(static_cast<int32_t>(GuideFuncType::CarShop));
    }
    ShowGuide();
    SetBtnSheShiState();
    SetBtnEditState();
    SetBtnShopRedState();
    SetBtnStartRedState();
    // The flag keeps a second OnShow from registering the handler twice, and tells OnHide and
    // OnDestroy whether there is a registration to remove.
    if (!subscribed_) {
        EventManager::GetInstance().AddChangeFunc(this, &UIMainController::OnEventChanged);
        subscribed_ = true;
    }
    if (engine::GameObject* singletons = engine::GameObject::Find("SingletonMono")) {
        if (auto* listener = singletons->GetComponent<EventListener>()) {
            listener->AddListener(game);
        }
    }
}

// Places the scene under a holder object of its own, so that hiding or destroying the holder takes
// the scene along. If placing fails, the shared scene pointer becomes null and the holder stays
// empty.
void UIMainController::LoadScene()
{
    engine::GameObject* holder = engine::GameObject::Create("Scene");
    sceneParent = holder;
    engine::GameObject* scene = ParkSceneTools::Place(game, ParkSceneTools::SceneKey, holder->GetTransform());
    GameDataManager::GetInstance().scene = scene ? scene->GetComponent<UIMapEditScene>() : nullptr;
}

void UIMainController::OnEnable()
{
    // Until OnShow has stored the game, no scene has been loaded and there is nothing to switch.
    if (!game) {
        return;
    }
    // No hub event handled here updates the start mark, so it is recomputed each time the screen
    // becomes active again.
    SetBtnStartRedState();
    if (UIMapEditScene* scene = GameDataManager::GetInstance().scene.Get()) {
        scene->ShowLight(true);
    }
    Show(sceneParent, true);
}

// Hides the scene and its light but keeps both loaded, so OnEnable can bring them back without
// placing the scene again.
void UIMainController::OnDisable()
{
    if (!game) {
        return;
    }
    if (UIMapEditScene* scene = GameDataManager::GetInstance().scene.Get()) {
        scene->ShowLight(false);
    }
    Show(sceneParent, false);
}

void UIMainController::OnHide()
{
    if (UITopBar* bar = scriptUITopBar.Get()) {
        bar->OnHide();
    }
    // Must run while the scene still exists: destroying the holder below takes the scene with it.
    if (UIMapEditScene* scene = GameDataManager::GetInstance().scene.Get()) {
        scene->OnHide();
    }
    if (subscribed_) {
        EventManager::GetInstance().RemoveChangeFunc(this, &UIMainController::OnEventChanged);
        subscribed_ = false;
    }
    if (sceneParent) {
        engine::Destroy(sceneParent.Get());
    }
    // Both references are dropped with the scene, so OnDestroy finds no holder left and does not
    // destroy it a second time.
    sceneParent = nullptr;
    GameDataManager::GetInstance().scene = nullptr;
}

void UIMainController::OnDestroy()
{
    // Closed without OnHide (the whole panel layer going away): let go of the hub and its scene all the same.
    if (subscribed_) {
        EventManager::GetInstance().RemoveChangeFunc(this, &UIMainController::OnEventChanged);
        subscribed_ = false;
    }
    if (sceneParent) {
        // The shared pointer is cleared only if its scene hangs below this screen's holder; a
        // scene that some other screen has put there stays registered.
        UIMapEditScene* scene = GameDataManager::GetInstance().scene.Get();
        if (scene && scene->GetTransform()->IsChildOf(*sceneParent->GetTransform())) {
            GameDataManager::GetInstance().scene = nullptr;
        }
        engine::Destroy(sceneParent.Get());
        sceneParent = nullptr;
    }
}

bool UIMainController::GetPosition(int itemId, engine::Vector3& position)
{
    if (UITopBar* bar = scriptUITopBar.Get()) {
        return bar->GetPosition(itemId, position);
    }
    position = engine::Vector3(0.0f);
    return false;
}

void UIMainController::ApplyAward(const GDAward& award)
{
    if (UITopBar* bar = scriptUITopBar.Get()) {
        bar->ApplyAward(award);
    }
}

// Looks up the text for key and puts value into its {0} place.
void UIMainController::ShowTip(const std::string& key, int32_t value)
{
    if (!game || !game->guiManager) {
        return;
    }
    const std::string text = StringConfDataProvider::GetInstance().GetValue(key);
    game->guiManager->ShowTips(TextFormat::Format(text, value));
}

void UIMainController::OnBtnCarShopClick()
{
    GUIManager::PushPanelOn(game, "IUICarShop", std::make_shared<IUICarShopData>());
}

void UIMainController::OnBtnShopClick() { GUIManager::PushPanelOn(game, "UIShop", std::make_shared<UIShopData>()); }

void UIMainController::OnBtnBianJiClick()
{
    auto data = std::make_shared<UIBianJiData>();
    // The cast gives null both when UICarMenu is not open and when the panel is of another type;
    // the editor's data then goes out with no car set here.
    auto* menu = game && game->guiManager ? dynamic_cast<UICarMenuController*>(game->guiManager->GetPanel("UICarMenu"))
                                          : nullptr;
    if (menu) {
        data->car = menu->curData;
    }
    std::shared_ptr<GDPlayer> player = game && game->gameData ? game->gameData->Player() : nullptr;
    if (player && player->IsEditOpen()) {
        GUIManager::PushPanelOn(game, "UIBianJi", data);
    } else if (const BaseConfig* c = Config()) {
        ShowTip("Txt_Tips_EditNoOpen", c->OpenEditByParkLv);
    }
}

void UIMainController::OnBtnSheShiClick()
{
    std::shared_ptr<GDPlayer> player = game && game->gameData ? game->gameData->Player() : nullptr;
    const BaseConfig* c = Config();
    if (!player || !c) {
        return;
    }
    // The same map id is used for the test and the tip, so the message names the map that still
    // has to be completed.
    if (player->IsMapCompleted(c->OpenParkKuoJianByMapId)) {
        GUIManager::PushPanelOn(game, "UIParkingMap", std::make_shared<UIParkingMapData>());
    } else {
        ShowTip("Txt_Tips_ParkingMapIsNoOpen", c->OpenParkKuoJianByMapId);
    }
}

void UIMainController::OnBtnStartClick()
{
    GUIManager::PushPanelOn(game, "IUIMap", std::make_shared<IUIMapData>());
}

void UIMainController::OnTiaoZhanClick()
{
    GUIManager::PushPanelOn(game, "UIChallenge", std::make_shared<UIChallengeData>());
}

void UIMainController::SetBtnStartRedState()
{
    std::shared_ptr<GDPlayer> player = game && game->gameData ? game->gameData->Player() : nullptr;
    // Either guide is enough to light the mark; without a player it goes dark.
    Show(rectRedBtnStart, player && (player->IsShowhallengeGuide() || player->IsShowSecondMapGuide()));
}

void UIMainController::SetBtnSheShiState()
{
    std::shared_ptr<GDPlayer> player = game && game->gameData ? game->gameData->Player() : nullptr;
    bool show = false;
    // Once IsShowEdUIParkingMap is set, the mark stays off whatever the player's state.
    if (player && !GameDataManager::GetInstance().IsShowEdUIParkingMap) {
        try {
            show = player->IsShowSheShiRed();
        } catch (const std::exception&) {
            show = false;  // a park without a layout row has nothing to expand
        }
    }
    Show(rectRedSheShi, show);
}

void UIMainController::SetBtnEditState()
{
    std::shared_ptr<GDPlayer> player = game && game->gameData ? game->gameData->Player() : nullptr;
    bool open = false;
    // A failing lookup counts as closed, so the grey button shows and the rest of OnShow still
    // runs.
    try {
        open = player && player->IsEditOpen();
    } catch (const std::exception&) {
        open = false;
    }
    if (btnEditGray) {
        btnEditGray->GetGameObject()->SetActive(!open);
    }
    if (btnEdit) {
        btnEdit->GetGameObject()->SetActive(open);
    }
    // open is true only when there is a player, so player needs no second test here.
    Show(rectRedBianJi, open && player->ParkingMap && player->ParkingMap->IsEdited());
}

// Lights the shop mark if at least one row of Type 3 can still be bought. A negative Time means no
// limit and lights it at once; otherwise purchases are compared with Time. With Time 2, one
// purchase lights the mark, while two pass on to the next row. A Time of 0 does not light it.
void UIMainController::SetBtnShopRedState()
{
    std::shared_ptr<GDPlayer> player = game && game->gameData ? game->gameData->Player() : nullptr;
    bool show = false;
    for (const auto& row : ShopDataProvider::GetInstance().GetDatas()) {
        if (!row || row->Type != 3) {
            continue;
        }
        if (row->Time < 0) {
            show = true;
            break;
        }
        // Find returns a pointer to the stored entry, so both the pointer and the entry are
        // tested; an item without a record counts as bought 0 times.
        const auto* item = player && player->ShopItems ? player->ShopItems->Find(row->Id) : nullptr;
        const int32_t bought = item && *item ? (*item)->BuyTimes : 0;
        if (bought < row->Time) {
            show = true;
            break;
        }
    }
    Show(rectRedShop, show);
}

void UIMainController::ShowGuide()
{
    std::shared_ptr<GDPlayer> player = game && game->gameData ? game->gameData->Player() : nullptr;
    // A player can only have come from a non-null game, so game->guiManager can be read without
    // testing game again.
    if (!player || !game->guiManager) {
        return;
    }
    bool editOpen = false;
    try {
        editOpen = player->IsEditOpen();
    } catch (const std::exception&) {
        editOpen = false;
    }
    // The loop does not stop at the first match, so one call can push several guide panels.
    for (int32_t type : player->GetNewGuideFuncType()) {
        const auto kind = static_cast<GuideFuncType>(type);
        // Values of 0 or below, finished guides, ChallengeSucc and Map are passed over. BianJi is
        // held back until the editor is open; the map events call ShowGuide again, so it can still
        // appear later.
        if (type <= 0 || player->IsGuideEd(kind) || kind == GuideFuncType::ChallengeSucc || kind == GuideFuncType::Map ||
            (kind == GuideFuncType::BianJi && !editOpen)) {
            continue;
        }
        if (auto row = GuideDataProvider::GetInstance().GetFristGuideByFuncTyps(type)) {
            game->guiManager->PushPanel<UIGuideController>("UIGuide", row);
        }
    }
}

// The event's payload is ignored: each case recomputes its marks from the player's current data,
// so repeated events do no harm.
void UIMainController::OnEventChanged(IEventType kind, const std::any&)
{
    switch (kind) {
    case IEventType::MoneyChanged:
    case IEventType::MapComplete:
        SetBtnSheShiState();
        break;
    case IEventType::ShopFreeBuySucc:
        SetBtnShopRedState();
        break;
    // A new or changed park can affect expansion, editing and guides alike, so all three are
    // checked again, whereas money and map completion recheck only the expansion mark.
    case IEventType::KuoJianMapSucc:
    case IEventType::ChangedMapSucc:
        SetBtnSheShiState();
        SetBtnEditState();
        ShowGuide();
        if (UITopBar* bar = scriptUITopBar.Get()) {
            bar->SetMap();  // the new park's name and stars
        }
        break;
    default:
        break;
    }
}
