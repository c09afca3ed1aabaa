#pragma once

// Wraps a generated record (which has no virtual operations of its own) behind the
// common codec interface, so code that handles any generated class by name (tests,
// fuzzing, tools) can treat records like messages.

#include <memory>
#include <span>
#include <vector>

#include "net/IMessage.h"

namespace Orvan {

template <typename R>
class RecordMessage : public IMessage {
public:
    RecordMessage() : record_(std::make_shared<R>()) {}
    explicit RecordMessage(std::shared_ptr<R> record) : record_(std::move(record)) {}

    R& Record() { return *record_; }
    const std::shared_ptr<R>& Shared() const { return record_; }

    int32_t Size() const override { return record_->Size(); }
    std::vector<uint8_t> Marshal() const override { return record_->Marshal(); }
    int32_t MarshalTo(uint8_t* buffer, int32_t pos) const override { return record_->MarshalTo(buffer, pos); }
    void Unmarshal(std::span<const uint8_t> data, int32_t start, int32_t length) override
    {
        record_->Unmarshal(data, start, length);
    }
    const char* TypeName() const override { return R::TypeName(); }

private:
    std::shared_ptr<R> record_;
};

}  // namespace Orvan
