/*
 * Creates the shared atlas manager on first use and keeps it.
 */
#include "app/AtlasManager.h"

std::unique_ptr<AtlasManager> AtlasManager::m_Manager;

AtlasManager& AtlasManager::GetInstance()
{
    if (!m_Manager) {
        m_Manager = std::make_unique<AtlasManager>();
    }
    return *m_Manager;
}
