#pragma once

#include <string>

struct Cars;

// Texts the car information and the reveal share.
namespace car_texts {

// "Txt_IIUICarInfo_RightSizeDesc" filled with the car's length and width.
std::string Size(const Cars& car);
// A string-table format filled with one value; the format as written when it does not fit.
std::string Fill(const std::string& key, const std::string& value);

}  // namespace car_texts
