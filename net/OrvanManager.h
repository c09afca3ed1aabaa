#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "net/IEntity.h"
#include "net/INetworkManager.h"
#include "net/ITransportHost.h"

namespace Orvan {

class OrvanWrapper;
class Transport;

// The game's one entry point to the server. It owns the current transport (and builds a
// new one after the old one has given up), sends requests as promises of typed
// responses and reports one way, applies the server's notifications to the mirrored
// entities (creating them on first sight through the entity factory), keeps the
// registry of entities by address both ways, and gives the server time.
//
//   Orvan::OrvanManager manager(url, std::make_unique<EntityFactory>());
//   manager.cookie = setCookieValue;
//   co_await manager.Start();                       // first session open (or given up)
//   manager.OnError.Add([] { /* show the reconnect dialog */ });
//   auto answer = manager.Request<RespAtlasBuy>(route, request);   // ResponsePromise
//   auto player = manager.GetEntity<GDPlayer>(address);
class OrvanManager : public INetworkManager, public ITransportHost {
public:
    static constexpr const char* GlobalEntityAddress = "GDGlobal#global@GlobalSpace#global";

    OrvanManager(std::string url, std::unique_ptr<IEntityFactory> entityFactory);
    ~OrvanManager() override;

    // The last manager built (null once it is gone).
    static OrvanManager* Instance();

    // The session cookie: every new connection sends it as its "Cookie" header.
    std::string cookie;
    // Raised after a transport has given up.
    engine::Event<> OnError;
    // The most entities the registry holds. The game mirrors a few hundred; a server that
    // makes new ones past this breaks the session (the transport's retries follow) rather
    // than growing the registry without end.
    static constexpr size_t DefaultMaxEntities = 100000;
    size_t maxEntities = DefaultMaxEntities;

    engine::Task Start();
    engine::Task Reconnect();
    engine::Coroutine Spawn(engine::Task task) override;
    const std::string& Cookie() const override { return cookie; }

    void SendRequest(const std::string& route, const IRequestMessage& payload, std::shared_ptr<IResponseMessage> response,
                     std::function<void()> onResolved, std::function<void(std::exception_ptr)> onRejected) override;
    // Throws NoTransportError when there is no transport (the report is lost).
    void Report(const std::string& route, const IReportMessage& payload) override;

    // The entity at that address as a T, or null when it is another class; throws
    // std::out_of_range for an address that is not registered.
    template <typename T>
    std::shared_ptr<T> GetEntity(const std::string& entityAddress) const
    {
        return std::dynamic_pointer_cast<T>(FindEntity(entityAddress));
    }
    std::string GetAddress(const IEntity& entity) const override;
    std::shared_ptr<IGlobalEntity> GetGlobalEntity() const;

    // Milliseconds since 1970-01-01 UTC on the server's clock; 0 without a transport.
    int64_t ServerTimeMS() const;
    std::chrono::system_clock::time_point ServerTime() const;

    void OnPause();
    void OnResume();

    // The server's notification (route, payload), as the transport hands it over.
    void OnNotify(const std::string& route, const std::vector<uint8_t>& payload);

    Transport* CurrentTransport() const { return transport.get(); }
    OrvanWrapper* Wrapper() const;
    size_t EntityCount() const { return entities.size(); }

private:
    engine::Task tryConnect();
    void OnTransportError();
    void Unsubscribe();
    std::shared_ptr<IEntity> FindEntity(const std::string& entityAddress) const;
    void Register(const std::string& address, std::shared_ptr<IEntity> entity);

    std::shared_ptr<Transport> transport;
    uint64_t notifyToken = 0;
    engine::EventToken errorToken;
    engine::EventToken pauseToken;
    engine::EventToken resumeToken;
    engine::Ref<OrvanWrapper> wrapper;
    std::string url;
    std::map<std::string, std::shared_ptr<IEntity>> entities;
    std::map<const IEntity*, std::string> addresses;
    std::unique_ptr<IEntityFactory> entityFactory;
};

// A notification route split as "Type#id@Space#spaceId.event": the entity address, its
// type and the event. Each part is one or more letters, digits, '_' or '-'; the event
// may also hold '$'. Anything else does not match, and then every part is empty.
struct NotifyRoute {
    bool matched = false;
    std::string address;
    std::string entityType;
    std::string id;
    std::string spaceName;
    std::string spaceId;
    std::string eventName;

    static NotifyRoute Parse(const std::string& route);
};

}  // namespace Orvan
