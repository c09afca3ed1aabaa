#pragma once

#include <cstdint>

// The reward record of the server's answers. The generated entity is used once it is part of
// the build; until then a record of the two fields the award display reads stands in.
#include "data/entities/GDAward.h"
