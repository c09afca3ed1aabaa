#pragma once

// The contracts of the generated protocol classes.
//
// Every generated message, and every entity, is an `IMessage`: it can size, encode and
// decode itself with the field codec. Its role says which way it travels: the client
// encodes requests and reports (`IOutgoingMessage`) and decodes responses and
// notifications (`IIncomingMessage`). A body carries no type tag: the receiver knows the
// type from the route, the pending request or the entity type.

#include <cstdint>
#include <span>
#include <vector>

namespace Orvan {

class IOutgoingMessage {
public:
    virtual ~IOutgoingMessage() = default;
    // A buffer of exactly Size() bytes holding the encoded fields.
    virtual std::vector<uint8_t> Marshal() const = 0;
};

class IIncomingMessage {
public:
    virtual ~IIncomingMessage() = default;
    // Decodes the fields found in data[start, start + length) into this object, merging
    // them with what it holds, and raises their change events. Throws CodecException on
    // malformed input; the fields decoded before the fault keep their new values.
    virtual void Unmarshal(std::span<const uint8_t> data, int32_t start, int32_t length) = 0;
};

class IRequestMessage : public virtual IOutgoingMessage {};
class IReportMessage : public virtual IOutgoingMessage {};
class IResponseMessage : public virtual IIncomingMessage {};
class INotifyMessage : public virtual IIncomingMessage {};

// The whole codec of one generated class, whatever its role.
class IMessage : public virtual IOutgoingMessage, public virtual IIncomingMessage {
public:
    virtual int32_t Size() const = 0;
    // Writes the fields just below `pos` (ascending field numbers on the wire) and
    // returns the new position: 0 when `pos` was Size().
    virtual int32_t MarshalTo(uint8_t* buffer, int32_t pos) const = 0;
    // The class name, as the schema spells it.
    virtual const char* TypeName() const = 0;
};

}  // namespace Orvan
