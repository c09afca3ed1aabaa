/*
 * Drives the developer panel: Awake finds the widgets and binds the buttons, OnShow fills the
 * inputs and marks from current state, and each button then runs one command. Money, map, robot
 * and guide commands are requests on the player object whose answers arrive later, so their
 * callbacks capture the game pointer or a Ref instead of the panel. Test and recording flags live
 * in GameDataManager, while server and language go through PlayerPrefsManager and are read back to
 * redraw their marks.
 */
#include "ui/screens/UIGMController.h"

#include <charconv>

#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/GameDataManager.h"
#include "app/PlayerPrefsManager.h"
#include "data/config/MapDataProvider.h"
#include "data/entities/GDPlayer.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "ui/framework/AwardManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/PanelChild.h"
#include "ui/screens/UIConfirmController.h"
#include "ui/screens/UILoginController.h"
#include "ui/widgets/UITools.h"

namespace {

// Item ids sent with the money request. The coin animation in UIGetMoneyExController.cpp compares
// against the same two numbers to pick its icon, so the values have to stay equal in both places.
constexpr int32_t kGoldId = 10001;
constexpr int32_t kDiamondId = 10002;

// Lists the children this panel expects and the component on each; an empty type marks a child
// that Awake fetches as a plain object. Awake repeats the paths instead of reading this table, so
// a renamed child has to be changed in both.
constexpr PanelPath kPaths[] = {
    {"btnMask", "Button"},
    {"Anchor/gold/InputField", "InputField"},
    {"Anchor/gold/btn", "Button"},
    {"Anchor/Diamond/InputField", "InputField"},
    {"Anchor/Diamond/btn", "Button"},
    {"Anchor/map/InputField", "InputField"},
    {"Anchor/map/btn", "Button"},
    {"Anchor/clear/btn", "Button"},
    {"Anchor/test/btn", "Button"},
    {"Anchor/test/DuiHao", ""},
    {"Anchor/backPlay/btn", "Button"},
    {"Anchor/backPlay/Red", ""},
    {"Anchor/robot/InputField", "InputField"},
    {"Anchor/robot/btnSave", "Button"},
    {"Anchor/robot/btnLoad", "Button"},
    {"Anchor/guideEnd/btn", "Button"},
    {"Anchor/guideEnd/DuiHao", ""},
    {"Anchor/server/btn1", "Button"},
    {"Anchor/server/btn2", "Button"},
    {"Anchor/server/btn3", "Button"},
    {"Anchor/server/btn1/red", ""},
    {"Anchor/server/btn2/red", ""},
    {"Anchor/server/btn3/red", ""},
    {"Anchor/language/btnChinese", "Button"},
    {"Anchor/language/btnEnglish", "Button"},
    {"Anchor/language/btnChinese/red", ""},
    {"Anchor/language/btnEnglish/red", ""},
    {"Anchor/btnAuth", "Button"},
};

// Shared rejection handler for the robot and guide requests. It finds the panel manager through
// the global accessor, so it works without a pointer to the panel that sent the request.
void NetworkError(std::exception_ptr e)
{
    if (auto* gui = IGUIManager::Current()) {
        gui->CommonNetworkErrorHandler(e);
    }
}

}  // namespace

std::span<const PanelPath> UIGMController::Paths() { return kPaths; }

std::optional<int32_t> UIGMController::ReadNumber(const std::string& text)
{
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text has to be consumed. "120" gives 120 and "-1" gives -1, while "12a" stops
    // early at the letter, "+5" and " 5" fail on the first character, and "2147483648" is out of
    // range for 32 bits.
    if (text.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// The lookups come before the bindings because onAddClick receives the buttons out of the Refs
// filled here. OnShow and the command handlers use the same Refs, so this has to run before them.
void UIGMController::Awake()
{
    engine::GameObject* root = GetGameObject();
    btnMask = PanelChild<engine::Button>(root, "btnMask");
    inputGold = PanelChild<engine::InputField>(root, "Anchor/gold/InputField");
    btnGold = PanelChild<engine::Button>(root, "Anchor/gold/btn");
    inputDiamond = PanelChild<engine::InputField>(root, "Anchor/Diamond/InputField");
    btnDiamond = PanelChild<engine::Button>(root, "Anchor/Diamond/btn");
    inputMap = PanelChild<engine::InputField>(root, "Anchor/map/InputField");
    btnMap = PanelChild<engine::Button>(root, "Anchor/map/btn");
    btnClear = PanelChild<engine::Button>(root, "Anchor/clear/btn");
    btnTest = PanelChild<engine::Button>(root, "Anchor/test/btn");
    btnTestDuiHao = PanelChildObject(root, "Anchor/test/DuiHao");
    btnBackPlay = PanelChild<engine::Button>(root, "Anchor/backPlay/btn");
    btnBackPlayRed = PanelChildObject(root, "Anchor/backPlay/Red");
    inputRobot = PanelChild<engine::InputField>(root, "Anchor/robot/InputField");
    btnRobot = PanelChild<engine::Button>(root, "Anchor/robot/btnSave");
    btnLoadRobot = PanelChild<engine::Button>(root, "Anchor/robot/btnLoad");
    btnGuideEnd = PanelChild<engine::Button>(root, "Anchor/guideEnd/btn");
    btnGuideEndDuiHao = PanelChildObject(root, "Anchor/guideEnd/DuiHao");
    btnServer1 = PanelChild<engine::Button>(root, "Anchor/server/btn1");
    btnServer2 = PanelChild<engine::Button>(root, "Anchor/server/btn2");
    btnServer3 = PanelChild<engine::Button>(root, "Anchor/server/btn3");
    rectServer1Red = PanelChildObject(root, "Anchor/server/btn1/red");
    rectServer2Red = PanelChildObject(root, "Anchor/server/btn2/red");
    rectServer3Red = PanelChildObject(root, "Anchor/server/btn3/red");
    btnChinese = PanelChild<engine::Button>(root, "Anchor/language/btnChinese");
    btnEnglish = PanelChild<engine::Button>(root, "Anchor/language/btnEnglish");
    rectChineseRed = PanelChildObject(root, "Anchor/language/btnChinese/red");
    rectEnglishRed = PanelChildObject(root, "Anchor/language/btnEnglish/red");
    btnAuth = PanelChild<engine::Button>(root, "Anchor/btnAuth");

    UITools::onAddClick(btnMask.Get(), [this] { OnClose(); });
    UITools::onAddClick(btnGold.Get(), [this] { OnGold(); });
    UITools::onAddClick(btnDiamond.Get(), [this] { OnDiamond(); });
    UITools::onAddClick(btnMap.Get(), [this] { OnMap(); });
    UITools::onAddClick(btnClear.Get(), [this] { OnClear(); });
    UITools::onAddClick(btnTest.Get(), [this] { OnTest(); });
    UITools::onAddClick(btnBackPlay.Get(), [this] { OnBackPlay(); });
    UITools::onAddClick(btnRobot.Get(), [this] { OnSaveRobot(); });
    UITools::onAddClick(btnLoadRobot.Get(), [this] { OnLoadRobot(); });
    UITools::onAddClick(btnGuideEnd.Get(), [this] { OnGuideEnd(); });
    // The three server buttons share one handler and pass the id to store; the language buttons
    // below do the same with 0 for Chinese and 1 for English.
    UITools::onAddClick(btnServer1.Get(), [this] { OnServer(1); });
    UITools::onAddClick(btnServer2.Get(), [this] { OnServer(2); });
    UITools::onAddClick(btnServer3.Get(), [this] { OnServer(3); });
    UITools::onAddClick(btnChinese.Get(), [this] { OnLanguage(0); });
    UITools::onAddClick(btnEnglish.Get(), [this] { OnLanguage(1); });
    UITools::onAddClick(btnAuth.Get(), [this] { OnAuth(); });
}

// Without a player the gold, diamond and map inputs are not filled and the tutorials count as not
// done. The flags and the stored server and language are still shown, since they do not depend on
// a player.
void UIGMController::OnShow(GameApplication* g, std::shared_ptr<MoneyNumData>)
{
    game = g;
    const auto player = game && game->gameData ? game->gameData->Player() : nullptr;
    if (player) {
        UITools::SetInputDafault(inputGold.Get(), std::to_string(player->Gold));
        UITools::SetInputDafault(inputDiamond.Get(), std::to_string(player->Diamond));
        UITools::SetInputDafault(inputMap.Get(), std::to_string(player->MaxCompletedMapId));
    }
    UITools::SetInputDafault(inputRobot.Get(), "1");
    const GameDataManager& state = GameDataManager::GetInstance();
    UITools::SetActive(btnTestDuiHao.Get(), state.IsTest);
    UITools::SetActive(btnBackPlayRed.Get(), state.IsCanLuZhiGamePlay);
    // Both tutorials have to be finished for the tick to appear. The button is then disabled, as
    // there is nothing left for it to mark.
    const bool guidesDone =
        player && player->IsGuideEd(GuideFuncType::BianJi) && player->IsGuideEd(GuideFuncType::ChallengeSucc);
    UITools::SetActive(btnGuideEndDuiHao.Get(), guidesDone);
    if (engine::Button* b = btnGuideEnd.Get()) {
        b->setInteractable(!guidesDone);
    }
    ShowServerMarks();
    ShowLanguageMarks();
}

void UIGMController::OnClose()
{
    if (game && game->guiManager) {
        game->guiManager->ClosePanel(this);
    }
}

void UIGMController::OnGold() { AddMoney(kGoldId, inputGold.Get(), btnGold.Get()); }

void UIGMController::OnDiamond() { AddMoney(kDiamondId, inputDiamond.Get(), btnDiamond.Get()); }

// Common path of the gold and diamond buttons. Text that is not a whole number, or a missing
// player, ends the command silently; zero and negative amounts pass the check and are sent as
// typed.
void UIGMController::AddMoney(int32_t moneyId, engine::InputField* input, engine::Button* source)
{
    const auto amount = input ? ReadNumber(input->text()) : std::nullopt;
    const auto player = game && game->gameData ? game->gameData->Player() : nullptr;
    if (!amount || !player) {
        return;
    }
    // Read now, while the button is at hand, because the award display starts from this point when
    // the answer comes back and the panel may be closed by then.
    const engine::Vector3 from = source ? source->GetTransform()->Position() : engine::Vector3(0, 0, 0);
    // The callback holds this pointer and not the panel, so the awards can be shown after the
    // panel has gone.
    GameApplication* root = game;
    // A refused command shows nothing: the tool is for testers who read the server's log.
    player->RequestGMAddMoney(moneyId, *amount).Then([root, from](const auto& answer) {
        if (!root || !root->awardManager || !answer || !answer->Awards) {
            return;
        }
        AwardManager::Awards awards;
        // ShowAwards takes a plain list, so the keys of the answer's map are dropped and only the
        // award values are kept.
        for (const auto& [key, award] : *answer->Awards) {
            awards.push_back(award);
        }
        root->awardManager->ShowAwards(awards, from);
    });
}

void UIGMController::OnMap()
{
    const auto id = inputMap.Get() ? ReadNumber(inputMap.Get()->text()) : std::nullopt;
    const auto player = game && game->gameData ? game->gameData->Player() : nullptr;
    if (!id || !player) {
        return;
    }
    // An id has to exist in the map table before it is sent. The value -1 is the one exception and
    // skips the lookup, so it reaches the request although no map entry is required for it.
    if (*id != -1 && !MapDataProvider::GetInstance().GetDataById(*id)) {
        return;
    }
    player->RequestGMSetMaxCompletedMap(*id).Then([](const auto&) {});
}

// Clears the stored preferences at once, without a confirm dialog.
void UIGMController::OnClear() { PlayerPrefsManager::GetInstance().Clear(); }

// Flips the shared flag and redraws the tick from it. The panel keeps no copy, so the next OnShow
// reads the same flag and shows the same state.
void UIGMController::OnTest()
{
    GameDataManager& state = GameDataManager::GetInstance();
    state.IsTest = !state.IsTest;
    UITools::SetActive(btnTestDuiHao.Get(), state.IsTest);
}

void UIGMController::OnBackPlay()
{
    GameDataManager& state = GameDataManager::GetInstance();
    state.IsCanLuZhiGamePlay = !state.IsCanLuZhiGamePlay;
    UITools::SetActive(btnBackPlayRed.Get(), state.IsCanLuZhiGamePlay);
}

// Reads the robot id for both save and load. Unlike the money and map inputs, a bad value is
// reported with a tip, because the two callers simply stop when they get nothing.
std::optional<int32_t> UIGMController::RobotId()
{
    const auto id = inputRobot.Get() ? ReadNumber(inputRobot.Get()->text()) : std::nullopt;
    // Zero is accepted and negative numbers are not: "0" is returned as 0, "-3" shows the tip.
    if (!id || *id < 0) {
        if (game && game->guiManager) {
            game->guiManager->ShowTips("RobotID 无效");
        }
        return std::nullopt;
    }
    return id;
}

void UIGMController::OnSaveRobot()
{
    // The id is read before the player is checked, so a wrong entry is reported even when there is
    // no player.
    const auto id = RobotId();
    const auto player = game && game->gameData ? game->gameData->Player() : nullptr;
    if (!id || !player) {
        return;
    }
    GameApplication* root = game;
    player->RequestUpdateRobot(*id).Then(
        [root](const auto&) {
            if (root && root->guiManager) {
                root->guiManager->ShowTips("保存成功");
            }
        },
        NetworkError);
}

void UIGMController::OnLoadRobot()
{
    const auto id = RobotId();
    const auto player = game && game->gameData ? game->gameData->Player() : nullptr;
    if (!id || !player) {
        return;
    }
    GameApplication* root = game;
    player->RequestLoadRobot(*id).Then(
        [root](const auto&) {
            if (!root || !root->guiManager) {
                return;
            }
            // The dialog buttons capture the panel manager alone, as they are pressed later, when
            // neither this callback nor the GM panel need exist.
            GUIManager* gui = root->guiManager;
            // Both buttons only show a tip; restarting is left to the tester. The first true hides
            // the close button, so the dialog can be left only through one of the two answers, and
            // the last true then has no visible effect. isShowTwoBtns keeps its default, so both
            // buttons appear.
            auto data = std::make_shared<UIConfirmData>(
                "加载机器人成功，但需要重启", [gui] { gui->ShowTips("请自行重启"); }, "重启", "稍后重启",
                [gui] { gui->ShowTips("稍后请自行重启"); }, true, true);
            gui->PushPanel<UIConfirmController>("UIConfirm", data);
        },
        NetworkError);
}

// Writes the fixed GuideEndSave text under the "guide" key of the client save. The tick is
// switched on only after the request succeeds; a failure goes to NetworkError and leaves the tick
// alone.
void UIGMController::OnGuideEnd()
{
    const auto player = game && game->gameData ? game->gameData->Player() : nullptr;
    if (!player) {
        return;
    }
    // A Ref copy rather than this, so the answer can arrive after the panel has been destroyed.
    engine::Ref<engine::GameObject> tick = btnGuideEndDuiHao;
    player->UpdateClientSave("guide", GuideEndSave)
        .Then([tick](const auto&) { UITools::SetActive(tick.Get(), true); }, NetworkError);
}

// Stores the id first, since ShowServerMarks reads the stored value and not the argument.
void UIGMController::OnServer(int id)
{
    PlayerPrefsManager::GetInstance().OnSaveServerId(id);
    ShowServerMarks();
}

// Same order as OnServer: save, then redraw from what was saved.
void UIGMController::OnLanguage(int language)
{
    PlayerPrefsManager::GetInstance().OnSaveLanguage(language);
    ShowLanguageMarks();
}

// Opens the login screen on top with default data; this panel is not closed here.
void UIGMController::OnAuth()
{
    if (game && game->guiManager) {
        game->guiManager->PushPanel<UILoginController>("UILogin", std::make_shared<UILoginData>());
    }
}

void UIGMController::ShowServerMarks()
{
    const int id = PlayerPrefsManager::GetInstance().GetServerId();
    // Server 1 also stands for every stored value other than 2 and 3, so exactly one mark is lit:
    // a stored 0 or 7 lights the first.
    UITools::SetActive(rectServer1Red.Get(), id != 2 && id != 3);
    UITools::SetActive(rectServer2Red.Get(), id == 2);
    UITools::SetActive(rectServer3Red.Get(), id == 3);
}

void UIGMController::ShowLanguageMarks()
{
    // Only 1 counts as English. Any other stored value lights the Chinese mark, so one of the two
    // is lit in each case.
    const bool english = PlayerPrefsManager::GetInstance().GetLanguage() == 1;
    UITools::SetActive(rectChineseRed.Get(), !english);
    UITools::SetActive(rectEnglishRed.Get(), english);
}
