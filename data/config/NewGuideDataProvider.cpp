/*
 * Builds the single newer guide table on first access, empty until InitJson.
 */
#include "data/config/NewGuideDataProvider.h"

std::unique_ptr<NewGuideDataProvider> NewGuideDataProvider::m_Manager;

NewGuideDataProvider& NewGuideDataProvider::GetInstance()
{
    return ProviderInstance(m_Manager);
}
