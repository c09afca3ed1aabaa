/*
 * Ties the game to its current server session and keeps the mirrored entities up to date. Start
 * registers the global entity, creates the scene object that hosts the network tasks and opens the
 * first transport. Reconnect swaps in a new transport but keeps the registry, so entity pointers
 * held by the game stay good. Requests and reports go out through the current transport and throw
 * while there is none. Notifications arrive in OnNotify, which parses the route and then patches,
 * creates or dispatches to an entity.
 */
#include "net/OrvanManager.h"

#include <climits>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "net/NetworkException.h"
#include "net/OrvanWrapper.h"
#include "net/Transport.h"

namespace Orvan {

namespace {

OrvanManager*& LastManager()
{
    static OrvanManager* manager = nullptr;
    return manager;
}

bool IsWordChar(char c)
{
    // Explicit ASCII ranges keep the result independent of the locale, and bytes outside ASCII
    // fail whether char is signed or not.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// Reads one part that runs up to `end` (or the end of text), all word characters, at least one.
bool TakePart(const std::string& text, size_t& pos, char end, std::string& out)
{
    const size_t start = pos;
    while (pos < text.size() && text[pos] != end) {
        if (!IsWordChar(text[pos])) {
            return false;
        }
        ++pos;
    }
    // Fails on an empty part and on text that ended before the separator came. On failure out is
    // untouched, but pos may have moved.
    if (pos == start || pos == text.size()) {
        return false;
    }
    out = text.substr(start, pos - start);
    ++pos;  // the separator
    return true;
}

}  // namespace

NotifyRoute NotifyRoute::Parse(const std::string& route)
{
    // Parsed by hand, in one pass: the route comes from the network and may be long.
    NotifyRoute out;
    size_t pos = 0;
    // Each call starts just after the separator the previous one consumed, so the order of the
    // calls is the grammar. A failure returns a fresh object, not the half-filled one, so no part
    // of a bad route leaks out.
    if (!TakePart(route, pos, '#', out.entityType) || !TakePart(route, pos, '@', out.id) ||
        !TakePart(route, pos, '#', out.spaceName) || !TakePart(route, pos, '.', out.spaceId)) {
        return {};
    }
    if (pos >= route.size()) {
        return {};
    }
    // The event runs to the end of the route. A second '.' is not a word character, so it rejects
    // the whole route.
    for (size_t i = pos; i < route.size(); ++i) {
        if (!IsWordChar(route[i]) && route[i] != '$') {
            return {};
        }
    }
    out.eventName = route.substr(pos);
    // pos is one past the '.', so pos - 1 leaves the dot out. For "GDCar#car7@Lot#1.$update$" the
    // dot is at 16 and pos is 17: the address is the first 16 characters, "GDCar#car7@Lot#1".
    out.address = route.substr(0, pos - 1);
    out.matched = true;
    return out;
}

OrvanManager::OrvanManager(std::string url, std::unique_ptr<IEntityFactory> entityFactory)
    : url(std::move(url)), entityFactory(std::move(entityFactory))
{
    LastManager() = this;
}

OrvanManager::~OrvanManager()
{
    // Comes before the disconnect, so that closing the transport cannot call back into a manager
    // that is being destroyed.
    Unsubscribe();
    // The network's tasks run on the wrapper's object, which stays in the scene after this
    // manager: they are stopped and the connection closed here, so that nothing arriving
    // later reaches a transport or a request whose owner is gone.
    if (transport) {
        transport->Disconnect();
    }
    if (auto* host = wrapper.Get()) {
        host->StopAllCoroutines();
        engine::Destroy(host->GetGameObject());
    }
    // A newer manager may have taken the slot; destroying an older one must not clear it.
    if (LastManager() == this) {
        LastManager() = nullptr;
    }
}

OrvanManager* OrvanManager::Instance() { return LastManager(); }

OrvanWrapper* OrvanManager::Wrapper() const { return wrapper.Get(); }

engine::Coroutine OrvanManager::Spawn(engine::Task task)
{
    auto* host = wrapper.Get();
    if (!host) {
        throw std::logic_error("the network manager has no task host: Start has not run");
    }
    return host->Spawn(std::move(task));
}

engine::Task OrvanManager::Start()
{
    // Registered before connecting, so the session's first update for this address patches this
    // object. Without a factory, or when it returns null, GetGlobalEntity throws.
    if (entityFactory) {
        if (auto global = entityFactory->Create("GDGlobal")) {
            Register(GlobalEntityAddress, std::move(global));
        }
    }
    auto* object = engine::GameObject::Create("OrvanWrapper");
    auto* host = object->AddComponent<OrvanWrapper>();
    wrapper = engine::Ref<OrvanWrapper>(host);
    pauseToken = host->OnPause.Add([this] { OnPause(); });
    resumeToken = host->OnResume.Add([this] { OnResume(); });
    co_await tryConnect();
}

engine::Task OrvanManager::Reconnect() { co_await tryConnect(); }

void OrvanManager::Unsubscribe()
{
    // Needs the transport and tokens that belong together, so it must run before either is
    // replaced.
    if (transport) {
        transport->OnNotify.Remove(notifyToken);
        transport->OnError.Remove(errorToken);
    }
}

engine::Task OrvanManager::tryConnect()
{
    // The old transport is left to itself: its pending requests were rejected when it gave up.
    Unsubscribe();
    auto fresh = std::make_shared<Transport>(*this, url);
    transport = fresh;
    // The handlers are attached before Connect, so nothing raised while connecting is missed. The
    // local pointer keeps the transport alive across the wait even if OnTransportError clears the
    // member meanwhile.
    notifyToken = fresh->OnNotify.Add(
        [this](const std::string& route, const std::vector<uint8_t>& payload) { OnNotify(route, payload); });
    errorToken = fresh->OnError.Add([this] { OnTransportError(); });
    co_await fresh->Connect();
}

void OrvanManager::OnTransportError()
{
    Unsubscribe();
    // Cleared before the event is raised: a handler may call Reconnect, and clearing afterwards
    // could throw away the transport it has just set.
    transport = nullptr;
    OnError.Invoke();
}

void OrvanManager::SendRequest(const std::string& route, const IRequestMessage& payload,
                               std::shared_ptr<IResponseMessage> response, std::function<void()> onResolved,
                               std::function<void(std::exception_ptr)> onRejected)
{
    engine::LogInfo("[REQUEST] " + route);
    auto body = payload.Marshal();
    // A missing transport is thrown straight to the caller; neither callback runs.
    if (!transport) {
        throw NoTransportError();
    }
    // The transport's giving up is its own kind of rejection: no code a server can send
    // stands for it.
    auto lost = [route, onRejected]() {
        engine::LogInfo("[RESPONSE] " + route + ": the session was lost before the answer came");
        onRejected(std::make_exception_ptr(NoTransportError("the session was lost before the answer came")));
    };
    // The answer callback takes onRejected by move, which is why lost copied it beforehand. The
    // response object is filled in place, so onResolved needs no argument.
    transport->Request(route, body,
                       [route, response = std::move(response), onResolved = std::move(onResolved),
                        onRejected = std::move(onRejected)](int32_t code, const std::vector<uint8_t>& data) {
                           engine::LogInfo(fmt::format("[RESPONSE] {0}, ${1}", route, code));
                           // With a nonzero code the data is the error text, not an encoded
                           // response, and is not decoded.
                           if (code != 0) {
                               onRejected(std::make_exception_ptr(
                                   NetworkException(code, std::string(data.begin(), data.end()))));
                               return;
                           }
                           try {
                               response->Unmarshal(data, 0, static_cast<int32_t>(data.size()));
                           } catch (...) {
                               engine::LogException(std::current_exception());
                               onRejected(std::current_exception());
                               return;
                           }
                           // Kept outside the try, so an exception from onResolved is not also
                           // reported as a rejection of the same request.
                           onResolved();
                       },
                       std::move(lost));
}

void OrvanManager::Report(const std::string& route, const IReportMessage& payload)
{
    if (!transport) {
        throw NoTransportError();
    }
    transport->Report(route, payload.Marshal());
}

void OrvanManager::OnNotify(const std::string& route, const std::vector<uint8_t>& payload)
{
    const NotifyRoute parsed = NotifyRoute::Parse(route);
    // The route is the server's text: shortened here, made printable by the log.
    engine::LogInfo("[NOTIFY] " + engine::LogValue(route));
    // Unmarshal takes an int32 length, which a larger size would not fit.
    if (payload.size() > static_cast<size_t>(INT32_MAX)) {
        engine::LogWarning("[NOTIFY] dropped: the payload is too long to decode");
        return;
    }
    const auto size = static_cast<int32_t>(payload.size());
    // An unmatched route has an empty address and event name, so it cannot enter the update branch
    // and is dropped further down.
    auto found = entities.find(parsed.address);
    if (parsed.eventName == "$update$") {
        if (found != entities.end()) {
            found->second->Unmarshal(payload, 0, size);
            return;
        }
        if (!entityFactory) {
            return;
        }
        auto entity = entityFactory->Create(parsed.entityType);
        if (!entity) {
            engine::LogWarning("[NOTIFY] dropped: no entity type " + engine::LogValue(parsed.entityType, 64));
            return;
        }
        // Checked only for new entities; known ones are still patched at the limit. With
        // maxEntities at 3, the third is registered while the size is 2 and a fourth throws. The
        // global entity counts too.
        if (entities.size() >= maxEntities) {
            throw SessionFault(fmt::format("the server made more than {} mirrored entities", maxEntities));
        }
        // Registered only after its first decode: that decode's events reach no one.
        entity->Unmarshal(payload, 0, size);
        // If the decode throws, this line is not reached and the half-read entity stays out of the
        // registry.
        Register(parsed.address, std::move(entity));
        return;
    }
    if (!parsed.matched) {
        engine::LogWarning("[NOTIFY] dropped: the route names no entity and event");
        return;
    }
    if (found == entities.end()) {
        engine::LogWarning("[NOTIFY] dropped: no entity at " + engine::LogValue(parsed.address));
        return;
    }
    found->second->DispatchNotify(parsed.eventName, payload);
}

void OrvanManager::Register(const std::string& address, std::shared_ptr<IEntity> entity)
{
    // Must precede the move below, which empties entity. The raw pointer key relies on the other
    // map owning the object.
    addresses[entity.get()] = address;
    entities[address] = std::move(entity);
}

std::shared_ptr<IEntity> OrvanManager::FindEntity(const std::string& entityAddress) const
{
    auto it = entities.find(entityAddress);
    if (it == entities.end()) {
        throw std::out_of_range("no entity registered at " + engine::LogValue(entityAddress));
    }
    return it->second;
}

std::string OrvanManager::GetAddress(const IEntity& entity) const
{
    // Looks up by object identity, so a copy of a registered entity is not found.
    auto it = addresses.find(&entity);
    if (it == addresses.end()) {
        throw std::out_of_range("entity is not registered");
    }
    return it->second;
}

std::shared_ptr<IGlobalEntity> OrvanManager::GetGlobalEntity() const
{
    // Null when the registered object is not an IGlobalEntity; throws when nothing is registered
    // there.
    return std::dynamic_pointer_cast<IGlobalEntity>(FindEntity(GlobalEntityAddress));
}

int64_t OrvanManager::ServerTimeMS() const { return transport ? transport->ServerTimeMS() : 0; }

std::chrono::system_clock::time_point OrvanManager::ServerTime() const
{
    // Without a transport this falls back to the local clock, whereas ServerTimeMS returns 0, so
    // only the latter shows that server time is missing.
    return transport ? transport->ServerTime() : std::chrono::system_clock::now();
}

void OrvanManager::OnPause()
{
    // Only the current transport hears of the pause; one built later is not told.
    if (transport) {
        transport->OnPause();
    }
}

void OrvanManager::OnResume()
{
    if (transport) {
        transport->OnResume();
    }
}

}  // namespace Orvan
