// Templates, bundles and the other asset files: accepted or refused with AssetError.
// The first byte picks the reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetReader.h"
#include "engine/assets/Template.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // There is no selector byte to read, and size - 1 would wrap round to a huge length.
    if (size == 0) {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    using engine::AssetKind;
    // The order fixes which selector value reaches which kind, so reordering changes what a saved
    // input tests.
    static const AssetKind kinds[] = {AssetKind::SpriteAtlas, AssetKind::Sprite,    AssetKind::Texture,
                                      AssetKind::Material,    AssetKind::AudioClip, AssetKind::Animation,
                                      AssetKind::Skeleton,    AssetKind::Mesh};
    try {
        // Remainders 0 and 1 pick the template and bundle readers, and 2 to 9 index kinds from 0
        // to 7. A first byte of 25 gives 5, hence kinds[3], Material. Adding a kind means raising
        // the modulus here and in the default case together.
        switch (data[0] % 10) {
        case 0: {
            const auto t = engine::Template::Read("t", text, "template");
            (void)engine::FindTemplateNode(t->Root(), "a/b");
            break;
        }
        case 1: {
            const auto b = engine::AssetBundle::LoadFromMemory(text, "bundle");
            for (const auto& name : b->AssetNames()) {
                (void)b->LoadAssetWithSubAssets(name, AssetKind::Any);
            }
            break;
        }
        default:
            (void)engine::ReadAsset(kinds[data[0] % 10 - 2], "a", text, "asset");
            break;
        }
    } catch (const engine::AssetError&) {
    }
    return 0;
}
