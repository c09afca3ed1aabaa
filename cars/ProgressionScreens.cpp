#include "cars/ProgressionScreens.h"

#include "data/config/StringConfDataProvider.h"
#include "engine/Component.h"

namespace progression {

std::string Text(const std::string& key) { return StringConfDataProvider::GetInstance().GetValue(key); }

engine::GameObject* ChildObject(engine::GameObject* root, std::string_view path)
{
    if (!root) {
        return nullptr;
    }
    engine::Transform* t = root->GetTransform()->Find(path);
    return t ? t->GetGameObject() : nullptr;
}

engine::Vector3 WorldPosition(engine::Component* c)
{
    return c ? c->GetGameObject()->GetTransform()->Position() : engine::Vector3(0, 0, 0);
}

}  // namespace progression
