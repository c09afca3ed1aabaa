/*
 * Builds the one tutorial hub on the first GetInstance call.
 */
#include "app/GuideManager.h"

GuideManager& GuideManager::GetInstance()
{
    static GuideManager m_Manager;
    return m_Manager;
}
