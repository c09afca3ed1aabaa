/*
 * Shows one car's name, level, figures, stars, skills and live picture. The view component finds
 * the prefab's widgets; the controller adds that view if the prefab lacks it, and fills it. OnShow
 * stores the car and calls SetUI, which writes the texts and stars, lays out the skills through
 * SetSkills, and last asks the scene's RenderModelController for the picture.
 */
#include "cars/UICarInformationController.h"

#include "app/GameApplication.h"
#include "cars/ProgressionScreens.h"
#include "cars/RenderModelController.h"
#include "cars/UISkillItem.h"
#include "data/config/BuffInfo.h"
#include "data/config/ConfigRows.h"
#include "data/config/TextFormat.h"
#include "data/entities/GDCar.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/framework/GUIManager.h"
#include "ui/widgets/UITools.h"

namespace {

template <typename T>
engine::Ref<T> Bind(engine::GameObject* root, std::string_view path)
{
    return engine::Ref<T>(progression::Child<T>(root, path));
}

}  // namespace

const std::array<BoundPath, 11>& UICarInformationView::Paths()
{
    static const std::array<BoundPath, 11> paths = {{
        {"Anchor/btn_closed", HasComponent<engine::Button>},
        {"Anchor/cheData/cheName", HasComponent<engine::Text>},
        {"Anchor/cheData/cheLv", HasComponent<engine::Text>},
        {"Anchor/lab_describe", HasComponent<engine::Text>},
        {"Anchor/time/num", HasComponent<engine::Text>},
        {"Anchor/prize/num", HasComponent<engine::Text>},
        {"Anchor/box_xing", HasComponent<engine::RectTransform>},
        {"Anchor/ScrollView", HasComponent<engine::ScrollRect>},
        {"Anchor/ScrollView/Viewport/Content", HasComponent<engine::GridLayoutGroup>},
        {"Anchor/ScrollView/Viewport/Content/UIISkilltem", HasComponent<engine::RectTransform>},
        {"Anchor/ScrollView/Viewport/Content/UIISkilltem/skillIcon", HasComponent<engine::Image>},
    }};
    return paths;
}

void UICarInformationView::Awake()
{
    engine::GameObject* root = GetGameObject();
    const auto& p = Paths();
    btn_closed = Bind<engine::Button>(root, p[0].path);
    cheName = Bind<engine::Text>(root, p[1].path);
    cheLv = Bind<engine::Text>(root, p[2].path);
    lab_describe = Bind<engine::Text>(root, p[3].path);
    timeNum = Bind<engine::Text>(root, p[4].path);
    prizeNum = Bind<engine::Text>(root, p[5].path);
    box_xing = Bind<engine::RectTransform>(root, p[6].path);
    ScrollView = Bind<engine::ScrollRect>(root, p[7].path);
    Content = Bind<engine::RectTransform>(root, p[8].path);
    // Path 8 is bound twice: as the transform that parents the skill items and as the grid that
    // sets their columns.
    ContentGrid = Bind<engine::GridLayoutGroup>(root, p[8].path);
    UIISkilltem = Bind<engine::RectTransform>(root, p[9].path);
}

const std::array<BoundPath, 12>& UICarInformationController::Paths()
{
    // The view's paths and the rendered picture.
    static const std::array<BoundPath, 12> paths = [] {
        // The view's 11 paths keep indexes 0 to 10 and the picture takes 11, which Awake reads. If
        // the view gains a path, the array size and both uses of 11 must grow with it, or the
        // picture would overwrite a view path.
        std::array<BoundPath, 12> all{};
        const auto& view = UICarInformationView::Paths();
        for (size_t i = 0; i < view.size(); ++i) {
            all[i] = view[i];
        }
        all[11] = {"Anchor/rawImage", HasComponent<engine::RawImage>};
        return all;
    }();
    return paths;
}

void UICarInformationController::Awake()
{
    engine::GameObject* root = GetGameObject();
    _view = root->GetComponent<UICarInformationView>();
    if (!_view) {
        _view = root->AddComponent<UICarInformationView>();
    }
    rawImage = progression::Child<engine::RawImage>(root, Paths()[11].path);
    if (_view && _view->btn_closed) {
        UITools::onAddClick(_view->btn_closed.Get(), [this] {
            if (game && game->guiManager) {
                game->guiManager->ClosePanel(this);
            }
        });
    }
}

void UICarInformationController::OnShow(GameApplication* g, std::shared_ptr<UICarInformationData> data)
{
    // Incomplete data changes nothing on the panel. Past this check the car is set, which SetUI
    // and SetSkills rely on, as they use it untested.
    if (!g || !data || !data->car) {
        return;
    }
    game = g;
    _CarModel = data->car;
    SetUI();
}

void UICarInformationController::SetUI()
{
    UICarInformationView* view = _view.Get();
    if (!view) {
        return;
    }
    const auto row = _CarModel->Config();
    UITools::setLabelText(view->cheName.Get(), row->GetName());
    UITools::setLabelText(view->lab_describe.Get(), progression::Text(row->Desc));
    UITools::setLabelText(view->cheLv.Get(), TextFormat::Format("[LV.{0}]", _CarModel->Level));
    // The cast drops any fraction, so 3.8 shows as 3.
    UITools::setLabelText(view->timeNum.Get(), std::to_string(static_cast<int32_t>(row->DelayWin)) + " " +
                                                   progression::Text("Txt_Miao"));
    UITools::setLabelText(view->prizeNum.Get(), row->GetRewardPro());
    if (view->box_xing) {
        // Star objects are numbered from 1: with Star 3 the marks of xing_1 to xing_3 go on and
        // those of xing_4 and xing_5 go off. Each is set either way, since the panel may have
        // shown another car before.
        for (int i = 1; i <= 5; ++i) {
            engine::Transform* star = view->box_xing->GetGameObject()->GetTransform()->Find(
                TextFormat::Format("xing_{0}/Yes", i));
            if (star) {
                star->GetGameObject()->SetActive(row->Star >= i);
            }
        }
    }
    SetSkills();
    RenderModelController* pictures = RenderModelController::Find(game);
    if (pictures && rawImage) {
        auto texture = pictures->LoadTex(game, UITools::getWidth(rawImage), UITools::getHeight(rawImage), row);
        // A new show can bring a new texture, so the former one is released by hand instead of
        // waiting for its last owner. The cast passes over a picture that isn't a render texture,
        // and the comparison spares a texture that came back unchanged and is still in use.
        if (auto old = std::dynamic_pointer_cast<engine::RenderTexture>(rawImage->texture); old && old != texture) {
            old->Release();
        }
        rawImage->texture = texture;
    }
}

void UICarInformationController::SetSkills()
{
    UICarInformationView* view = _view.Get();
    // Hides the former car's items, which are then reused; if this car has fewer skills, the
    // surplus stays hidden.
    UITools::SetCachedItemHide(&_items);
    UITools::SetActive(view->UIISkilltem.Get(), false);
    const std::vector<int32_t> skills = _CarModel->GetSkillList();
    const auto rolled = _CarModel->GetRandomBuff();
    if (view->ContentGrid) {
        view->ContentGrid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        // One column per list entry keeps the skills on a single line. Zero ids count here but get
        // no item below: the list 5, 0, 7 gives 3 columns and 2 items.
        view->ContentGrid->constraintCount = static_cast<int>(skills.size());
    }
    if (view->ScrollView) {
        // Exactly VisibleSkills entries still fit, so scrolling starts with one more.
        view->ScrollView->horizontal = skills.size() > static_cast<size_t>(VisibleSkills);
    }
    if (!view->Content || !view->UIISkilltem) {
        return;
    }
    for (int32_t id : skills) {
        if (id == 0) {
            continue;
        }
        engine::GameObject* go = UITools::GetOneCached(&_items, view->Content->GetGameObject(), view->UIISkilltem->GetGameObject());
        if (!go) {
            continue;
        }
        auto* item = go->GetComponent<UISkillItem>();
        if (!item) {
            item = go->AddComponent<UISkillItem>();
        }
        // The skill matching the car's random buff gets 255, the others 127. With a buff of Id 7,
        // skills 5 and 7 get 127 and 255; without a buff all get 127.
        const int aph = rolled && rolled->Id == id ? 255 : 127;
        item->SetData(game, aph, _CarModel);
    }
}
