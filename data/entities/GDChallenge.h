#pragma once

#include "data/entities/GDChallengeBase.h"

// The fields, change events, server events and request stubs are generated in GDChallengeBase;
// the hand-written rules on them belong here.
class GDChallenge : public GDChallengeBase {
public:
};
