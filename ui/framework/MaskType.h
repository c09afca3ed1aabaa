#pragma once

// How the shared backdrop sits under a panel. The values start at 1 on purpose: stored
// templates and callers use these numbers.
enum class MaskType : int {
    NoMask = 1,
    ShowMask = 2,          // alpha 230, taps ignored
    ShowMaskAndClick = 3,  // alpha 170, a tap closes the top panel
    ShowMask170 = 4,       // alpha 170, taps ignored
};
