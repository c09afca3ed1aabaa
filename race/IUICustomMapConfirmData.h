#pragma once

#include "app/Delegates.h"

// The unlock dialog of the custom stages "IUICustomMapConfirm".
struct IUICustomMapConfirmData {
    VoidDelegate func;  // run once the unlock advert was watched to the end
};
