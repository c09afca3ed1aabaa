#pragma once

#include "engine/assets/AssetKinds.h"

namespace engine {

// A texture a camera renders into (recorded, not drawn): its size and depth-buffer bits.
class RenderTexture : public Texture2D {
public:
    RenderTexture(int width, int height, int depth) : Texture2D("RenderTexture", width, height), depth_(depth) {}
    int Depth() const { return depth_; }
    bool IsCreated() const { return created_; }
    void Create() { created_ = true; }
    void Release() { created_ = false; }

private:
    int depth_;
    bool created_ = false;
};

}  // namespace engine
