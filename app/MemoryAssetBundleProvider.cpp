#include "app/MemoryAssetBundleProvider.h"

#include "app/MemoryAssetBundleResource.h"
#include "engine/Log.h"
#include "engine/assets/AssetSystem.h"
#include "engine/http/HttpClient.h"

void MemoryAssetBundleProvider::Release(const engine::ResourceLocation& location, const std::shared_ptr<engine::Asset>&)
{
    // The bundle stays loaded for the process.
    engine::LogInfoF("release {0}", location.internalId);
}

engine::AssetKind MemoryAssetBundleProvider::GetDefaultType(const engine::ResourceLocation&) const
{
    return engine::AssetKind::Bundle;
}

void MemoryAssetBundleProvider::Provide(engine::ProvideHandlePtr handle)
{
    const std::string id = handle->System().TransformInternalId(handle->Location());
    engine::LogInfo("providing " + id);
    auto request = engine::HttpClient::Instance().Get(id);
    request->OnCompleted([handle, request] {
        // The outcome is not looked at: a failed download leaves bytes that do not
        // read as a bundle, and the assets in it then fail to load.
        std::shared_ptr<engine::AssetBundle> bundle;
        try {
            bundle = engine::AssetBundle::LoadFromMemory(request->Text(), "bundle " + request->Url());
        } catch (const std::exception& e) {
            engine::LogWarning(e.what());
        }
        handle->Complete(std::make_shared<MemoryAssetBundleResource>(std::move(bundle)));
    });
}
