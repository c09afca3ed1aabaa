/*
 * Converts a float to text and back through TextFormat, without throwing on unreadable text.
 */
#include "data/config/IntStringData.h"

#include "data/config/TextFormat.h"

IntStringData::IntStringData(int32_t id, float value) : id(id), str(TextFormat::General(value))
{
}

float IntStringData::GetFloat() const
{
    float v = 0;
    return TextFormat::TryParseFloat(str, v) ? v : 0.0f;
}
