#pragma once

#include "engine/Component.h"

// Not a message despite its name: an empty component type beside the challenge messages,
// with no fields and no operations; nothing creates, references or reads it.
class RespEndChallengeData : public engine::Component {};
