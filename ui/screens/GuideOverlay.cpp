/*
 * Runs a tutorial as a chain of table rows inside one open panel. OnShow takes the first row and
 * ShowGuide draws it; Next, reached from taps, from EndGuide and from matching global events,
 * swaps in the row named by NextId or closes the panel when there is none. Arrow and frame are
 * placed over markers found on the panel named by the row's Trigger. The overlay listens to both
 * event managers from its first valid OnShow until OnHide or OnDestroy, and its callbacks hold a
 * raw this, so Leave has to run before the object goes.
 */
#include "ui/screens/GuideOverlay.h"

#include <charconv>

#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/PlayerPrefsManager.h"
#include "data/config/ConfigDataTool.h"
#include "data/config/ConfigRows.h"
#include "data/entities/GDPlayer.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/IRaceClock.h"
#include "ui/screens/PanelChild.h"
#include "ui/screens/UIGuideCloneNode.h"
#include "ui/screens/UIGuideCloneNodePanel.h"
#include "ui/widgets/UITabEx.h"
#include "ui/widgets/UITools.h"

namespace {

constexpr const char* kTextColour = "FFB932";
// Compared with the table cell byte for byte, so this source and the table must share an encoding.
constexpr const char* kSaveMark = "保存";

// Awake binds these same twelve paths from its own literals, so a child that is moved or renamed
// must be changed in both places. An empty type marks a child that is bound as a plain object.
constexpr PanelPath kPaths[] = {
    {"rectFullScreenMask", "Button"},
    {"Anchor", "RectTransform"},
    {"Anchor/imgMask", "Image"},
    {"Anchor/imgArrow", "Image"},
    {"Anchor/effctHand", ""},
    {"Anchor/rectShou", ""},
    {"Anchor/rectHuan", ""},
    {"Anchor/labContent", "Text"},
    {"Anchor/btnNext", "Button"},
    {"Anchor/btnJiXuBianJi", "Button"},
    {"Anchor/hand/btnLeftHand", "UITabEx"},
    {"Anchor/hand/btnRightHand", "UITabEx"},
};

// A whole decimal number, or nothing for any other text.
bool ParseInt(const std::string& text, int& out)
{
    // from_chars stops at the first character it cannot use, so "12a" writes 12 but ends before
    // the end and is refused. A leading space or plus sign and a number too large for int are
    // refused too, while "-3" is accepted. Use out only when the result is true, as it may already
    // have been written.
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// The gear a Dang event carries, whichever integer type its sender boxed it as.
bool GearOf(const std::any& payload, int& gear)
{
    // any_cast needs the exact stored type, hence one test for each integer type. Any other
    // payload returns false and leaves gear untouched.
    if (const int* v = std::any_cast<int>(&payload)) {
        gear = *v;
        return true;
    }
    if (const int64_t* v = std::any_cast<int64_t>(&payload)) {
        gear = static_cast<int>(*v);
        return true;
    }
    return false;
}

// Frames around these screens' targets only count a target whose parent shows: those
// screens keep hidden copies of their controls.
bool FrameNeedsActiveParent(const std::string& trigger)
{
    // Whole names are compared, so a Trigger of UIBianJiRace does not match UIBianJi.
    return trigger == "RacePanel" || trigger == "UIBianJi" || trigger == "UIChallengeRace" ||
           trigger == "UIChallengeRaceWin";
}

}  // namespace

template <typename Row>
std::span<const PanelPath> GuideOverlay<Row>::Paths()
{
    return kPaths;
}

template <typename Row>
void GuideOverlay<Row>::Awake()
{
    engine::GameObject* root = this->GetGameObject();
    labContent = PanelChild<engine::Text>(root, "Anchor/labContent");
    btnNext = PanelChild<engine::Button>(root, "Anchor/btnNext");
    rectFullScreenMask = PanelChild<engine::Button>(root, "rectFullScreenMask");
    btnJiXuBianJi = PanelChild<engine::Button>(root, "Anchor/btnJiXuBianJi");
    imgArrow = PanelChild<engine::Image>(root, "Anchor/imgArrow");
    effctHand = PanelChildObject(root, "Anchor/effctHand");
    imgMask = PanelChild<engine::Image>(root, "Anchor/imgMask");
    rectShou = PanelChildObject(root, "Anchor/rectShou");
    rectHuan = PanelChildObject(root, "Anchor/rectHuan");
    btnLeftHand = PanelChild<UITabEx>(root, "Anchor/hand/btnLeftHand");
    btnRightHand = PanelChild<UITabEx>(root, "Anchor/hand/btnRightHand");
    ractAnchor = PanelChild<engine::RectTransform>(root, "Anchor");

    if (UITabEx* left = btnLeftHand.Get()) {
        left->OnClickHandler = [this] { OnLeftHand(); };
    }
    if (UITabEx* right = btnRightHand.Get()) {
        right->OnClickHandler = [this] { OnRightHand(); };
    }
    // The next button, the full-screen button and btnJiXuBianJi all do the same thing; the step
    // decides which of them is visible.
    UITools::onAddClick(btnNext.Get(), [this] { Next(); });
    UITools::onAddClick(rectFullScreenMask.Get(), [this] { Next(); });
    UITools::onAddClick(btnJiXuBianJi.Get(), [this] { Next(); });
    // Both pointers start hidden, and ShowArrow turns one on when a step asks for it.
    UITools::SetActive(imgArrow.Get(), false);
    UITools::SetActive(effctHand.Get(), false);
}

template <typename Row>
void GuideOverlay<Row>::OnShow(GameApplication* g, std::shared_ptr<Row> data)
{
    // Set before the row is checked, so game is valid even when the panel opens without a step. In
    // that case nothing is subscribed, and Next and ShowGuide return at once.
    game = g;
    // The panel manager hands an empty row when the opener gave none; no table row has id 0.
    if (!data || data->Id == 0) {
        return;
    }
    GuideManager::GetInstance().IsGuidIng = true;
    // The clock is stopped once for the whole chain, since later steps go through Next and not
    // through OnShow.
    if (Live()) {
        if (IRaceClock* clock = IRaceClock::Of(game)) {
            clock->onGameEnd();
        }
    }
    currentGuideData = std::move(data);
    // Read before a tab is selected, because the tab's handler writes isRight and saves it.
    isRight = PlayerPrefsManager::GetInstance().IsOperationRight();
    ShowGuide();
    // Selecting the tab runs the hand choice, which stores and announces the hand again.
    if (UITabEx* tab = isRight ? btnRightHand.Get() : btnLeftHand.Get()) {
        tab->OnclickWithoutMusic();
    } else {
        // Without a tab to select, no handler runs, so the hand is stored and announced directly.
        SaveHand();
    }
    // Joining comes last, so events raised while the first step is drawn and the hand is announced
    // cannot advance it. The flag keeps a repeated OnShow from subscribing twice and losing the
    // first tokens.
    if (!joined_) {
        joined_ = true;
        guideToken_ = GuideManager::GetInstance().AddChangeFunc(
            [this](GuideType kind, const std::any& payload) { OnGuideEvent(kind, payload); });
        eventToken_ = EventManager::GetInstance().AddChangeFunc(
            [this](IEventType kind, const std::any& payload) { OnGlobalEvent(kind, payload); });
    }
}

// Draws the current row and reports it to the server. It runs for the first step and again after
// each Next, so everything a former step showed has to be set again here, on or off.
template <typename Row>
void GuideOverlay<Row>::ShowGuide()
{
    // Holding a shared pointer keeps this row alive even if a listener to the event sent below
    // makes currentGuideData point to another row.
    const std::shared_ptr<Row> step = currentGuideData;
    if (!step) {
        return;
    }
    // Empty text is passed on bare, so the label gets no colour markup around nothing.
    const std::string desc = step->GetDesc();
    UITools::setLabelText(labContent.Get(), desc.empty() ? desc : UITools::GetColorStr(desc, kTextColour));
    UITools::SetTransformPosition(labContent.Get(), step->ContentPos);
    UITools::SetTransformPosition(btnNext.Get(), step->BtnNextPos);
    UITools::SetActive(btnNext.Get(), step->ShowNextBtn > 0);

    // The table counts gears from 1 and keeps 0 for no event, while the event counts from 0: a
    // ShowDang of 3 sends gear 2.
    if (step->ShowDang > 0) {
        GuideManager::GetInstance().SendEvent(GuideType::Dang, static_cast<int>(step->ShowDang - 1));
    }
    ShowArrow();

    // Addshow holds a single name, so at most one of these three extras is visible, and any other
    // text hides them all.
    UITools::SetActive(rectShou.Get(), step->Addshow == "guide_shou");
    UITools::SetActive(rectHuan.Get(), step->Addshow == "guide_huan");
    UITools::SetActive(btnJiXuBianJi.Get(), step->Addshow == "btn_JiXuBianJi");

    ShowFrame();

    // Only rows with the save mark store their function type, and Map is left out even when
    // marked.
    if (step->SaveFunType == kSaveMark && step->FunType != static_cast<int32_t>(GuideFuncType::Map)) {
        if (game && game->gameData) {
            game->gameData->SaveGuideFuncType(step->FunType);
        }
    }
    if (game && game->gameData) {
        if (auto player = game->gameData->Player()) {
            // Sent for each step as it is shown, not once at the end of the chain.
            player->RequestPassGuide(step->Id).Then([](const auto&) {},
                                                    [](std::exception_ptr e) {
                                                        // The reply can arrive after the overlay has closed,
                                                        // so the handler looks up the current panel manager
                                                        // and captures nothing from the overlay.
                                                        if (auto* gui = IGUIManager::Current()) {
                                                            gui->CommonNetworkErrorHandler(e);
                                                        }
                                                    });
        }
    }
}

template <typename Row>
void GuideOverlay<Row>::ShowArrow()
{
    const Row& step = *currentGuideData;
    // ArrowNode is a kind, then an optional marker name. "1;btnGo" puts the arrow on the marker
    // btnGo, "2" shows the hand, and empty or non-numeric text hides both.
    const auto parts = ConfigDataTool::GetStringList(step.ArrowNode, ';');
    const bool triggerOpen = game && game->guiManager && game->guiManager->GetPanel(step.Trigger);
    int kind = 0;
    if (parts.empty() || !triggerOpen || !ParseInt(parts[0], kind)) {
        UITools::SetActive(imgArrow.Get(), false);
        UITools::SetActive(effctHand.Get(), false);
        return;
    }
    // The hand is only switched on or off here; its position is left alone.
    UITools::SetActive(effctHand.Get(), kind == 2);
    if (kind != 1) {
        UITools::SetActive(imgArrow.Get(), false);
        return;
    }
    // An arrow that points at nothing would mislead: without its target it stays hidden.
    UIGuideCloneNode* target = parts.size() > 1 ? FindTarget(parts[1], true) : nullptr;
    UITools::SetActive(imgArrow.Get(), target != nullptr);
    if (target) {
        // Passing true turns the arrow with its target, while the frame is placed without
        // rotation.
        PlaceOn(imgArrow.Get(), target, true);
    }
}

template <typename Row>
void GuideOverlay<Row>::ShowFrame()
{
    // FullScreen selects the mode: 0 lets a tap anywhere advance, 1 draws the frame around a
    // marker, and other values hide both.
    const Row& step = *currentGuideData;
    switch (step.FullScreen) {
    case 0:
        UITools::SetActive(rectFullScreenMask.Get(), true);
        UITools::SetActive(imgMask.Get(), false);
        break;
    case 1: {
        UITools::SetActive(rectFullScreenMask.Get(), false);
        UITools::SetActive(imgMask.Get(), true);
        // With its screen closed the frame stays where the last step put it.
        const bool triggerOpen = game && game->guiManager && game->guiManager->GetPanel(step.Trigger);
        if (triggerOpen) {
            // If no marker matches, the frame is still visible and keeps its former place and
            // size.
            if (UIGuideCloneNode* target = FindTarget(step.CloneNode, FrameNeedsActiveParent(step.Trigger))) {
                PlaceOn(imgMask.Get(), target, false);
            }
        }
        break;
    }
    default:
        UITools::SetActive(rectFullScreenMask.Get(), false);
        UITools::SetActive(imgMask.Get(), false);
        break;
    }
}

// Returns the first marker in list order whose btn equals the name, or null when the trigger panel
// is closed, carries no list or has no match. With parentActive, hidden copies are passed over: if
// two markers are called btnGo and the first one's parent is hidden, the second is returned,
// whereas without it the first would be.
template <typename Row>
UIGuideCloneNode* GuideOverlay<Row>::FindTarget(const std::string& name, bool parentActive) const
{
    IPanel* trigger = game && game->guiManager ? game->guiManager->GetPanel(currentGuideData->Trigger) : nullptr;
    if (!trigger) {
        return nullptr;
    }
    auto* list = trigger->gameObject()->template GetComponent<UIGuideCloneNodePanel>();
    if (!list) {
        return nullptr;
    }
    for (const auto& ref : list->guideList) {
        UIGuideCloneNode* node = ref.Get();
        if (!node || node->btn != name) {
            continue;
        }
        if (parentActive) {
            engine::Transform* parent = node->GetTransform()->Parent();
            // A marker without a parent counts as hidden here.
            if (!parent || !parent->GetGameObject()->ActiveInHierarchy()) {
                continue;
            }
        }
        return node;
    }
    return nullptr;
}

template <typename Row>
void GuideOverlay<Row>::PlaceOn(engine::Component* widget, UIGuideCloneNode* target, bool rotate) const
{
    if (!widget || !target) {
        return;
    }
    // The widget is made 10 units larger than the target in each direction, so a 200 by 80 button
    // gets a 210 by 90 frame.
    UITools::setWidthHeight(widget, UITools::getWidth(target) + 10, UITools::getHeight(target) + 10);
    // The arrow and the frame are children of Anchor, so the target's world position is converted
    // into Anchor's space before it is used as a local position. Dropping z keeps them in Anchor's
    // plane.
    engine::Vector3 local = target->GetTransform()->Position();
    if (engine::RectTransform* anchor = ractAnchor.Get()) {
        local = anchor->GetTransform()->InverseTransformPoint(local);
    }
    local.z = 0.0f;
    widget->GetTransform()->SetLocalPosition(local);
    if (rotate) {
        widget->GetTransform()->SetLocalRotation(target->GetTransform()->LocalRotation());
    }
}

template <typename Row>
void GuideOverlay<Row>::Next()
{
    if (!currentGuideData) {
        return;
    }
    // A NextId that StepById cannot find ends the chain. As no row has id 0, a NextId of 0 does so
    // as well.
    if (auto next = StepById(currentGuideData->NextId)) {
        currentGuideData = std::move(next);
        ShowGuide();
        return;
    }
    if (game && game->guiManager) {
        game->guiManager->ClosePanel(this);
    }
    if (Live()) {
        if (IRaceClock* clock = IRaceClock::Of(game)) {
            clock->onGameStart();
        }
    }
}

template <typename Row>
void GuideOverlay<Row>::OnLeftHand()
{
    isRight = false;
    SaveHand();
}

template <typename Row>
void GuideOverlay<Row>::OnRightHand()
{
    isRight = true;
    SaveHand();
}

// Stores the choice before announcing it, so a listener that reads the preference finds the new
// hand.
template <typename Row>
void GuideOverlay<Row>::SaveHand()
{
    PlayerPrefsManager::GetInstance().OnSaveGameOperationState(isRight);
    GuideManager::GetInstance().SendEvent(GuideType::HandChanged, {});
}

template <typename Row>
void GuideOverlay<Row>::OnGuideEvent(GuideType kind, const std::any&)
{
    // Other guide events are ignored, including the Dang and HandChanged events that this overlay
    // sends itself.
    if (kind == GuideType::EndGuide) {
        Next();
    }
}

template <typename Row>
void GuideOverlay<Row>::OnGlobalEvent(IEventType kind, const std::any& payload)
{
    if (!currentGuideData) {
        return;
    }
    const Row& step = *currentGuideData;
    // The decision is only noted in the switch. Next replaces currentGuideData, which can free the
    // row that step refers to, so it is called after the last read of step.
    bool advance = false;
    switch (kind) {
    case IEventType::PanelOpen:
        if (step.EventType == "PanelOpen") {
            // The payload must hold a std::string; a character pointer gives null here and the
            // step stays.
            const auto* name = std::any_cast<std::string>(&payload);
            advance = name && *name == step.EventName;
        }
        break;
    case IEventType::Dang:
        if (step.EventType == "Dang") {
            int gear = 0;
            int wanted = 0;
            // EventName counts gears from 1 like ShowDang, so "3" waits for gear 2. Text that is
            // not a number never matches.
            advance = GearOf(payload, gear) && ParseInt(step.EventName, wanted) && gear == wanted - 1;
        }
        break;
    case IEventType::SheeringWheel:
        advance = step.EventType == "SheeringWheel";
        break;
    case IEventType::Brake:
        advance = step.EventType == "Brake";
        break;
    case IEventType::New_BuyCarSucc:
        // The table uses one name, BuyCarSucc, for two events, and Live decides which of them
        // counts, so a purchase announced through both advances a step once.
        advance = Live() && step.EventType == "BuyCarSucc";
        break;
    case IEventType::CarBuySucc:
        advance = !Live() && step.EventType == "BuyCarSucc";
        break;
    case IEventType::ClickCarInBianJi:
        advance = !Live() && step.EventType == "SelectBianJiCar";
        break;
    default:
        break;
    }
    if (advance) {
        Next();
    }
}

template <typename Row>
void GuideOverlay<Row>::OnHide()
{
    // The flag is cleared and the subscriptions are dropped before ClosedUIGuide goes out, so its
    // listeners already find the guide ended and nothing they send can advance this overlay.
    GuideManager::GetInstance().IsGuidIng = false;
    Leave();
    GuideManager::GetInstance().SendEvent(GuideType::ClosedUIGuide, {});
}

template <typename Row>
void GuideOverlay<Row>::Leave()
{
    // OnHide and OnDestroy both come here; the flag makes the second call do nothing, so no token
    // is removed twice.
    if (!joined_) {
        return;
    }
    joined_ = false;
    GuideManager::GetInstance().RemoveChangeFunc(guideToken_);
    EventManager::GetInstance().RemoveChangeFunc(eventToken_);
}

// The member definitions are in this source file, so other files can link only against the row
// types instantiated here. A further row type needs its own line.
template class GuideOverlay<NewGuide>;
template class GuideOverlay<Guide>;
