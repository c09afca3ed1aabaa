#include "ui/screens/UILoadingController.h"

#include <string>

#include "app/StringDefine.h"

UILoadingController* UILoadingController::instance = nullptr;

UILoadingController::UILoadingController()
{
    instance = this;
    token_ = LoadingManager::GetInstance().AddChangeFunc([this](int kind, const std::any& payload) { OnLoading(kind, payload); });
}

UILoadingController::~UILoadingController()
{
    LoadingManager::GetInstance().RemoveChangeFunc(token_);
    if (instance == this) {
        instance = nullptr;
    }
}

void UILoadingController::OnLoading(int kind, const std::any& payload)
{
    if (kind == LoadingManager::Recontent) {
        ++recontentCount_;
        return;
    }
    const auto* text = std::any_cast<std::string>(&payload);
    if (text && *text == StringDefine::End) {
        ++endCount_;
    }
}
