/*
 * Looks up a format by key and fills it; when formatting throws std::invalid_argument, the
 * unfilled format is returned, so callers still get text.
 */
#include "cars/CarTexts.h"

#include <stdexcept>

#include "cars/ProgressionScreens.h"
#include "data/config/ConfigRows.h"
#include "data/config/TextFormat.h"

namespace car_texts {

std::string Fill(const std::string& key, const std::string& value)
{
    const std::string format = progression::Text(key);
    try {
        return TextFormat::Format(format, value);
    } catch (const std::invalid_argument&) {
        return format;
    }
}

std::string Size(const Cars& car)
{
    const std::string format = progression::Text("Txt_IIUICarInfo_RightSizeDesc");
    try {
        // Argument order matters to the format: length first, then width.
        return TextFormat::Format(format, car.Length, car.Width);
    } catch (const std::invalid_argument&) {
        return format;
    }
}

}  // namespace car_texts
