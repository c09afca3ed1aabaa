/*
 * Creates the constants provider on first request; it stays empty until InitJson runs.
 */
#include "data/config/ConstValueDataProvider.h"

#include "data/config/ProviderSupport.h"

std::unique_ptr<ConstValueDataProvider> ConstValueDataProvider::m_Manager;

ConstValueDataProvider& ConstValueDataProvider::GetInstance()
{
    return ProviderInstance(m_Manager);
}
