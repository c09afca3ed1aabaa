#include "ui/widgets/WidgetServiceBindings.h"

#include "app/AtlasManager.h"
#include "app/MusicManager.h"
#include "engine/ui/Image.h"
#include "ui/widgets/WidgetServices.h"

void InstallWidgetServices()
{
    // Looked up at each call: the music manager is a scene singleton that a scene change
    // can replace, and the atlas dictionary is filled only later in start-up.
    WidgetServices::playButtonSound = [](int music) {
        MusicManager::GetInstance()->PlayBtnMusic(static_cast<MusicName>(music));
    };
    WidgetServices::attachImage = [](engine::Image* image, const std::string& sprite, bool nativeSize) {
        AtlasManager::GetInstance().AttachImage(image, sprite, nativeSize);
    };
}
