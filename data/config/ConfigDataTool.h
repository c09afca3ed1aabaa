#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "data/config/ConfigMap.h"

struct TransData;
class GDVecter3;

// Conversions of configuration texts, numbers and vectors. A separator is one character chosen
// by the caller; an empty text stands for a missing one. Numbers are read and written
// independently of the machine's locale.
class ConfigDataTool {
public:
    // The value rounded to two, one or four decimals through its fixed text.
    static float GetTwoFloat(float value);
    static float GetOneFloat(float value);
    static float GetFourFloat(float value);

    // Empty text: (1, 1); fewer than two parts: (0, 0); a part that does not parse gives 0.
    static glm::vec2 GetVector2(std::string_view text, char sep);
    // Empty text: (1, 1, 1); fewer than three parts: (0, 0, 0); a part that does not parse
    // gives 0; further parts are ignored.
    static glm::vec3 GetVector3(std::string_view text, char sep);
    // Every non-empty piece between sep1 as GetVector3 of the piece and sep.
    static std::vector<glm::vec3> GetVector3List(std::string_view text, char sep1, char sep);

    static std::vector<int32_t> GetIntList(const std::vector<int32_t>& values);
    // The parts that parse as decimal integers (or numbers), in order; the others are skipped.
    static std::vector<int32_t> GetIntList(std::string_view text, char sep);
    static std::vector<float> GetFloatList(std::string_view text, char sep);
    // The non-empty parts, in order.
    static std::vector<std::string> GetStringList(std::string_view text, char sep);

    // x, y and z in their general form joined by sep ("1,2.5,0").
    static std::string GetString(const glm::vec3& v, char sep);
    // "carId@px,py,pz;rx,ry,rz;sx,sy,sz" for sep1 ',' and sep2 ';'; none for no record.
    static std::optional<std::string> GetString(const std::shared_ptr<TransData>& t, char sep1, char sep2);
    // carGuid -> GetString of the record, for every record in order; the first of a carGuid wins.
    static ConfigMap<std::string, std::string> GetStringList(const std::vector<std::shared_ptr<TransData>>& list,
                                                            char sep1, char sep2);
    // The reverse of GetStringList, with the vectors split at sep1 and the numbers at sep2.
    // An entry that is empty, lacks '@' or does not give exactly three vectors is skipped; a
    // car id that is not a decimal integer throws std::invalid_argument.
    static std::vector<std::shared_ptr<TransData>> GetTransDataList(const ConfigMap<std::string, std::string>& map,
                                                                   char sep1, char sep2);

    // A new record of a position or a rotation, as requests carry it.
    static std::shared_ptr<GDVecter3> GetGDVecter3(const glm::vec3& v);
    static std::shared_ptr<GDVecter3> GetGDVecter3(float x, float y, float z);
    // (X, Y, Z) of the record; a record the server left out gives (0, 0, 0).
    static glm::vec3 GetVecter3(const std::shared_ptr<GDVecter3>& v);
    static glm::vec3 GetVecter3(const GDVecter3& v);
};
