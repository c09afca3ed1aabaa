#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"

// The sprites of the user interface's atlas by name, through which screens set images
// by sprite name.
class AtlasManager {
public:
    static std::unique_ptr<AtlasManager> m_Manager;
    static AtlasManager& GetInstance();

    std::map<std::string, std::shared_ptr<engine::Sprite>> _atlasDic;

    void Start(std::map<std::string, std::shared_ptr<engine::Sprite>> dic) { _atlasDic = std::move(dic); }

    // Sets the image's sprite to the atlas sprite of that name and, with SetNativeSize,
    // sizes the image to it; a missing image or an unknown name changes nothing. Works
    // with any image widget that takes a sprite (SetSprite or a sprite field) and has
    // SetNativeSize().
    template <typename Image>
    void AttachImage(Image* image, const std::string& name, bool SetNativeSize)
    {
        if (!image) {
            return;
        }
        const auto it = _atlasDic.find(name);
        if (it == _atlasDic.end()) {
            return;
        }
        if constexpr (requires { image->SetSprite(it->second); }) {
            image->SetSprite(it->second);
        } else {
            image->sprite = it->second;
        }
        if (SetNativeSize) {
            image->SetNativeSize();
        }
    }
};
