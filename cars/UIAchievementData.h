#pragma once

// The show data of the achievement screen; it carries nothing.
struct UIAchievementData {};
