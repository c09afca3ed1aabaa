#include "data/config/ConfigRows.h"
#include "data/config/rows/RowSupport.h"

// The string table already turns the two characters '\' 'n' into line breaks.

std::string Guide::GetDesc() const
{
    return RowSupport::Text(Content);
}

std::string NewGuide::GetDesc() const
{
    return RowSupport::Text(Content);
}
