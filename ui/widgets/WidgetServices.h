#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// What the toolkit and the widgets ask of services that live elsewhere (sound, the sprite
// atlas, the material cache, copying scene objects). Each is a settable function, so the
// owning service installs itself when it starts and tests can watch the calls; unset, the
// call does nothing, except a copy, which falls back to the content layer's copy of a live
// object.
struct WidgetServices {
    // MusicManager.PlayBtnMusic with a MusicName value.
    static std::function<void(int music)> playButtonSound;
    // AtlasManager.AttachImage: the atlas sprite of that name on the image, sized with the flag.
    static std::function<void(engine::Image* image, const std::string& sprite, bool nativeSize)> attachImage;
    // The cached material of that asset key made the object's renderer material; false when
    // the material is not cached or the object has no mesh renderer.
    static std::function<bool(engine::GameObject& object, const std::string& key)> applyCachedMaterial;
    // A copy of a scene object (with its components and children) at the scene's root.
    static std::function<engine::GameObject*(engine::GameObject& original)> instantiate;

    static void PlayButtonSound(int music);
    // The installed copy, else the content layer's (with the widget types registered); a
    // copy that fails (a component of no registered type) is logged and gives none.
    static engine::GameObject* Instantiate(engine::GameObject& original);
};
