#pragma once

#include "engine/Component.h"

// A marker component of the editor's templates; it holds nothing and does nothing.
class BianJiData : public engine::Component {};
