#pragma once

#include "app/ChangeHub.h"

// The loading hub whose "End" events the loading screen counts. Kinds go as integers.
class LoadingManager : public ChangeHub<int> {
public:
    // From Atlas_4 on the digit in a name is not its value.
    enum LoadingDataType : int {
        UI_1 = 1,
        LoadOnStart_2 = 2,
        Atlas_4 = 3,
        Json_5 = 4,
        GetGameDat_6 = 5,
        Count = 5,
        Recontent = 6,
    };

    static LoadingManager& GetInstance();
};
