/*
 * Name and Desc hold string-table keys, which are resolved to text here.
 */
#include "data/config/ConfigRows.h"
#include "data/config/rows/RowSupport.h"

std::string Buff::GetName() const
{
    return RowSupport::Text(Name);
}

std::string Buff::GetDesc() const
{
    return RowSupport::Text(Desc);
}
