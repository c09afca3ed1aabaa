#pragma once

// Server-synchronised objects. The network manager keeps every entity it has seen in
// its registry by address, patches it with the server's "$update$" deltas through
// Unmarshal and hands it the other server events through DispatchNotify. Entities
// refer to one another only by address strings, resolved when they are read.

#include <memory>
#include <span>
#include <string>

#include "net/IMessage.h"

namespace Orvan {

class IEntity : public virtual IIncomingMessage {
public:
    // A named server event other than "$update$": an entity that knows the event and has
    // a listener for it decodes the payload into the event's message and raises it; any
    // other call is ignored without decoding.
    virtual void DispatchNotify(const std::string& eventName, std::span<const uint8_t> payload) = 0;
};

// Marks the one entity that exists before login (the global entity the login requests
// are sent from).
class IGlobalEntity : public virtual IEntity {};

class IEntityFactory {
public:
    virtual ~IEntityFactory() = default;
    // A new, empty entity of that exact type name; null for a name it does not know.
    virtual std::shared_ptr<IEntity> Create(const std::string& entityType) const = 0;
};

}  // namespace Orvan
