/*
 * Holds the single global hub, created on first use.
 */
#include "app/EventManager.h"

EventManager& EventManager::GetInstance()
{
    static EventManager m_Manager;
    return m_Manager;
}
