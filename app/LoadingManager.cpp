/*
 * Builds the one loading hub on the first GetInstance call.
 */
#include "app/LoadingManager.h"

LoadingManager& LoadingManager::GetInstance()
{
    static LoadingManager m_Manager;
    return m_Manager;
}
