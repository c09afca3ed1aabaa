#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Task.h"
#include "ui/framework/IPanel.h"

struct UIRealNameData {
    std::function<void()> func;
};

// The real-name check before the first game on a device: a name and an 18-character ID
// number; a minor gets a notice and the game quits, an adult's pair goes to the
// verification service over https, and a pass is stored so the check is not shown again.
// The name and the number are sent only to the service: never logged, traced or stored.
class UIRealNameController : public PanelController<UIRealNameData> {
public:
    static constexpr auto Paths = std::to_array<std::string_view>(
        {"Anchor/inputName", "Anchor/inputCard", "Anchor/btn", "Anchor/btnClosed", "Anchor/desc"});

    static constexpr const char* InputErrorTip = "输入错误，请重试";
    static constexpr const char* FailedTip = "验证失败，请重试";
    static constexpr const char* MinorNotice =
        "根据健康系统限制，由于您是未成年用户，只能在周五、周六、周日及法定节假日的20-21点登录游戏，当前时段暂时无法游戏.";

    // The verification service's address (https only): a setting, CARSPOT_VERIFICATION_URL
    // when the game starts, which the headless game points at its embedded service.
    static std::string& VerificationUrl();
    static constexpr double RequestTimeoutSeconds = 10.0;

    GameApplication* game = nullptr;
    std::shared_ptr<UIRealNameData> data;

    void Awake() override;
    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override { return "UIRealName"; }
    void OnShow(GameApplication* g, std::shared_ptr<UIRealNameData> d) override;

    void OnSubmit();
    void OnClosed();
    void Quit();
    bool Verifying() const { return verifying_; }

    // The age in whole years on the local date `today` (year, month, day); 0 when the
    // number is not 18 characters long; none when its birth date is no valid date.
    struct Date {
        int year = 0;
        int month = 0;
        int day = 0;
    };
    static std::optional<int> CalculateAge(std::string_view id, Date today);
    // The same on today's local date.
    static std::optional<int> CalculateAge(std::string_view id);
    static Date Today();

private:
    engine::Task Verify(std::string name, std::string card);
    bool verifying_ = false;
};
