#pragma once

// The hint replay screen, its slot buttons and the robot car; the race screen's replay
// opener points at the real screen.
void RegisterReplayTypes();
