#pragma once

// How an advert ended. The advert service answers only Finished and Cancalled.
enum class AdVideoPlayResult { Cancalled = -2, Failed = -1, Finished = 1 };
