#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "data/config/MoneyNumData.h"
#include "engine/Ref.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/PanelPath.h"

namespace engine {
class Button;
class GameObject;
class InputField;
}  // namespace engine

// The developer panel of test builds: server-side money, stage progress, robot recordings
// and tutorial marks; the race screens' test and recording flags; stored settings, test
// server and language for the next launch; the account binding. Its show data is not read.
class UIGMController : public PanelController<MoneyNumData> {
public:
    GameApplication* game = nullptr;
    engine::Ref<engine::Button> btnMask;
    engine::Ref<engine::InputField> inputGold;
    engine::Ref<engine::Button> btnGold;
    engine::Ref<engine::InputField> inputDiamond;
    engine::Ref<engine::Button> btnDiamond;
    engine::Ref<engine::InputField> inputMap;
    engine::Ref<engine::Button> btnMap;
    engine::Ref<engine::Button> btnClear;
    engine::Ref<engine::Button> btnTest;
    engine::Ref<engine::GameObject> btnTestDuiHao;
    engine::Ref<engine::Button> btnBackPlay;
    engine::Ref<engine::GameObject> btnBackPlayRed;
    engine::Ref<engine::InputField> inputRobot;
    engine::Ref<engine::Button> btnRobot;
    engine::Ref<engine::Button> btnLoadRobot;
    engine::Ref<engine::Button> btnGuideEnd;
    engine::Ref<engine::GameObject> btnGuideEndDuiHao;
    engine::Ref<engine::Button> btnServer1;
    engine::Ref<engine::Button> btnServer2;
    engine::Ref<engine::Button> btnServer3;
    engine::Ref<engine::GameObject> rectServer1Red;
    engine::Ref<engine::GameObject> rectServer2Red;
    engine::Ref<engine::GameObject> rectServer3Red;
    engine::Ref<engine::Button> btnChinese;
    engine::Ref<engine::Button> btnEnglish;
    engine::Ref<engine::GameObject> rectChineseRed;
    engine::Ref<engine::GameObject> rectEnglishRed;
    engine::Ref<engine::Button> btnAuth;

    static std::span<const PanelPath> Paths();
    // A whole 32-bit number written in decimal, or nothing.
    static std::optional<int32_t> ReadNumber(const std::string& text);
    // The client save that marks the tutorials done (the car-shop tutorial stays open).
    static constexpr const char* GuideEndSave = "1|2|2|4|5";

    void Awake() override;
    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::ShowMask; }
    std::string UIname() const override { return "UIGM"; }
    void OnShow(GameApplication* g, std::shared_ptr<MoneyNumData> data) override;

    void OnClose();
    void OnGold();
    void OnDiamond();
    void OnMap();
    void OnClear();
    void OnTest();
    void OnBackPlay();
    void OnSaveRobot();
    void OnLoadRobot();
    void OnGuideEnd();
    void OnServer(int id);
    void OnLanguage(int language);
    void OnAuth();

private:
    void AddMoney(int32_t moneyId, engine::InputField* input, engine::Button* source);
    std::optional<int32_t> RobotId();
    void ShowServerMarks();
    void ShowLanguageMarks();
};
