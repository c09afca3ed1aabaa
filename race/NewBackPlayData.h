#pragma once

// One sample of the developer drive recorder.
class NewBackPlayData {
public:
    virtual ~NewBackPlayData() = default;
};
