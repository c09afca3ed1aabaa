#pragma once

// Show data of the park hub panel "UIMain". The hub needs nothing from its opener: it reads the
// player's park from the session itself.
struct UIMainData {};
