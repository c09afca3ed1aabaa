#pragma once

// The global ranking has nothing to be told: it reads the boards mirrored at login.
struct IUIRankData {};
