/*
 * Runs a parsed script against the live game, at most one step per Tick, and finds the objects and
 * texts that steps name. Tick looks at the stop-on panel first, then runs the current step, which
 * calls back into lookups such as Find and Reachable, or into Fail. A step that returns true moves
 * next_ on; Fail ends the run by changing state_. Lookups walk the scenes anew on each call, so no
 * object pointer is kept between frames.
 */
#include "tools/scenario/ScenarioPlayer.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace scenario {

ScenarioPlayer::ScenarioPlayer(ScenarioScript script, PanelProbe panelOpen)
    : script_(std::move(script)), panelOpen_(std::move(panelOpen))
{
    // An empty script must not start as Running, because Tick would then index a step that does
    // not exist.
    if (script_.steps.empty()) {
        state_ = State::Finished;
    }
}

void ScenarioPlayer::Log(const std::string& text) const
{
    if (log) {
        log(text);
    } else {
        engine::LogInfoF("script: {}", text);
    }
}

std::string ScenarioPlayer::Sees() const { return sight ? " | sees " + sight() : std::string(); }

// The first failure wins: once the state is no longer Running, further calls change and log
// nothing. What the game shows at that moment is added to the reason.
void ScenarioPlayer::Fail(std::string reason)
{
    if (state_ == State::Running) {
        state_ = State::Failed;
        failure_ = std::move(reason) + Sees();
        Log("failed: " + failure_);
    }
}

// An unfinished step stays current for the next Tick, and a finished one hands over no earlier
// than that. Two click lines in a row therefore queue their input in different frames.
void ScenarioPlayer::Tick()
{
    if (Ended()) {
        return;
    }
    // Stands before the step, so an opened stop panel ends the run without another command being
    // carried out. It also stands before the Running test, so the watch goes on after the last
    // step, in state Finished.
    if (!stopPanel_.empty() && PanelOpen(stopPanel_)) {
        state_ = State::Stopped;
        stoppedOn_ = stopPanel_;
        Log("stopped: panel " + stopPanel_ + " is open");
        return;
    }
    if (state_ != State::Running) {
        return;
    }
    ScenarioStep& step = *script_.steps[next_];
    bool done = false;
    try {
        done = step.Tick(*this);
    } catch (const std::exception& e) {
        // An exception from a step becomes a failure of its line instead of leaving Tick and
        // ending the host program's loop.
        Fail("line " + std::to_string(step.line) + ": " + step.command + ": " + e.what());
        return;
    }
    // A step may have called Fail during its Tick, so the state is tested along with its result.
    if (state_ == State::Running && done) {
        Log("line " + std::to_string(step.line) + ": " + step.command + " passed" + Sees());
    }
    // The order of the tests matters: next_ is incremented only when the step has passed and the
    // run is still going.
    if (state_ == State::Running && done && ++next_ == script_.steps.size()) {
        state_ = State::Finished;
        // A stop-on as the last command must still end the run once its panel opens.
        if (!stopPanel_.empty() && PanelOpen(stopPanel_)) {
            state_ = State::Stopped;
            stoppedOn_ = stopPanel_;
        }
    }
}

namespace {

// Every object below t along parts[i..]: siblings may share a name (a panel opened twice).
void Matches(engine::Transform* t, const std::vector<std::string_view>& parts, std::size_t i,
             std::vector<engine::GameObject*>& out)
{
    // All parts are used up, so t itself is the match. Without a return on the first hit, every
    // branch is followed: for A/B/C with two Bs under A, C is found even if only the second B has
    // it.
    if (i == parts.size()) {
        out.push_back(t->GetGameObject());
        return;
    }
    for (std::size_t c = 0; c < t->ChildCount(); ++c) {
        engine::Transform* child = t->GetChild(c);
        if (child->GetGameObject()->Name() == parts[i]) {
            Matches(child, parts, i + 1, out);
        }
    }
}

// Of several objects on one path, the one the player sees: the first active one (a panel
// opened again is shown while its older instance stays hidden), else the first.
engine::GameObject* Seen(const std::vector<engine::GameObject*>& found)
{
    for (engine::GameObject* go : found) {
        if (go->ActiveInHierarchy()) {
            return go;
        }
    }
    return found.empty() ? nullptr : found.front();
}

}  // namespace

// Tries three starting places in turn: a root with the first name, a child of any root, then any
// depth. The first that yields a match decides, even if its objects are inactive and a later one
// would find an active object. Returns null for no world, an empty path or no match.
engine::GameObject* ScenarioPlayer::Find(std::string_view path) const
{
    engine::World* world = engine::World::Current();
    if (!world || path.empty()) {
        return nullptr;
    }
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t slash = path.find('/', start);
        // The parts are views into path and copy nothing. "A/B" gives A and B; "A//B" gives an
        // empty part between them, which matches only an object with an empty name.
        parts.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    std::vector<engine::GameObject*> found;
    // A root of that name, then the path below any root.
    for (engine::Scene* scene : world->Scenes()) {
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            if (root->Name() == parts.front()) {
                Matches(root->GetTransform(), parts, 1, found);
            }
        }
    }
    if (found.empty()) {
        for (engine::Scene* scene : world->Scenes()) {
            for (engine::GameObject* root : scene->GetRootGameObjects()) {
                Matches(root->GetTransform(), parts, 0, found);
            }
        }
    }
    if (!found.empty()) {
        return Seen(found);
    }
    // Then below the first objects anywhere whose name is the path's first part, so a script
    // says "PanelContainer/..." wherever the scene puts the container.
    std::vector<engine::Transform*> level;
    for (engine::Scene* scene : world->Scenes()) {
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            level.push_back(root->GetTransform());
        }
    }
    // Goes down one level at a time and finishes the level on which a match turns up, so Seen can
    // choose among all matches at that depth. Deeper ones are not considered.
    while (!level.empty() && found.empty()) {
        std::vector<engine::Transform*> next;
        for (engine::Transform* t : level) {
            if (t->GetGameObject()->Name() == parts.front()) {
                Matches(t, parts, 1, found);
            }
            for (std::size_t i = 0; i < t->ChildCount(); ++i) {
                next.push_back(t->GetChild(i));
            }
        }
        level = std::move(next);
    }
    return Seen(found);
}

// Searches level by level, so the text nearest to a root is returned. Inactive roots and children
// are never added, which leaves out everything below them too. An empty text matches the first
// label met.
engine::GameObject* ScenarioPlayer::FindText(std::string_view text) const
{
    engine::World* world = engine::World::Current();
    if (!world) {
        return nullptr;
    }
    std::vector<engine::Transform*> level;
    for (engine::Scene* scene : world->Scenes()) {
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            if (root->ActiveInHierarchy()) {
                level.push_back(root->GetTransform());
            }
        }
    }
    while (!level.empty()) {
        std::vector<engine::Transform*> next;
        for (engine::Transform* t : level) {
            engine::GameObject* go = t->GetGameObject();
            if (const auto* label = go->GetComponent<engine::Text>(); label && label->text().find(text) != std::string::npos) {
                return go;
            }
            for (std::size_t i = 0; i < t->ChildCount(); ++i) {
                if (t->GetChild(i)->GetGameObject()->ActiveSelf()) {
                    next.push_back(t->GetChild(i));
                }
            }
        }
        level = std::move(next);
    }
    return nullptr;
}

bool ScenarioPlayer::Reachable(std::string_view path, engine::Vector2& at, std::string& why) const
{
    engine::GameObject* go = Find(path);
    if (!go) {
        why = "no such object";
        return false;
    }
    if (!go->ActiveInHierarchy()) {
        why = "inactive";
        return false;
    }
    // Brings the layout up to date first, so that the corners read below reflect changes made
    // during this frame.
    engine::Canvas::ForceUpdateCanvases();
    const auto* rect = dynamic_cast<const engine::RectTransform*>(go->GetTransform());
    if (!rect) {
        why = "no rect transform";
        return false;
    }
    const auto corners = rect->GetWorldCorners();
    // Halfway between two opposite corners: (100, 50) and (300, 90) give (200, 70).
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    at = {centre.x, centre.y};
    engine::EventSystem* events = engine::EventSystem::current();
    // No event system and no object under the point are treated alike.
    engine::GameObject* hit = events ? events->RaycastTop(at) : nullptr;
    if (!hit) {
        why = "takes no pointer";
        return false;
    }
    // A hit on a descendant counts as reaching the object, as when a button's label lies on top of
    // it.
    if (hit != go && !hit->GetTransform()->IsChildOf(*go->GetTransform())) {
        why = "covered by " + hit->Name();
        return false;
    }
    return true;
}

}  // namespace scenario
