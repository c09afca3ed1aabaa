#pragma once

#include "data/entities/GDChallengeMapBase.h"

// The fields, change events, server events and request stubs are generated in GDChallengeMapBase;
// the hand-written rules on them belong here.
class GDChallengeMap : public GDChallengeMapBase {
public:
};
