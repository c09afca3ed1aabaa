/*
 * Turns the engine's callbacks into plain strings in call order, so a test can compare a whole
 * frame with one expected list. The journal is shared with the test, which may clear it between
 * phases.
 */
#pragma once

// A component that writes each callback it receives into a shared journal.

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace enginetest {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
public:
    Recorder(std::shared_ptr<Journal> journal, std::string tag) : journal_(std::move(journal)), tag_(std::move(tag)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override
    {
        // Off by default, because the number of fixed steps in a frame depends on the time step.
        if (recordFixedSteps) {
            Note("FixedUpdate");
        }
    }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    bool recordFixedSteps = false;  // most tests look only at frames
    // Public so that tests and their tasks can mix entries with the callbacks; tag "A" gives
    // "A:Update", an empty tag just "Update".
    void Note(const std::string& what) { journal_->push_back(tag_.empty() ? what : tag_ + ":" + what); }

private:
    std::shared_ptr<Journal> journal_;
    std::string tag_;
};

}  // namespace enginetest
