/*
 * Builds the single guide table on first access; lookups come from GuideTable.
 */
#include "data/config/GuideDataProvider.h"

std::unique_ptr<GuideDataProvider> GuideDataProvider::m_Manager;

GuideDataProvider& GuideDataProvider::GetInstance()
{
    return ProviderInstance(m_Manager);
}
