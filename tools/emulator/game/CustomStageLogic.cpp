/*
 * Keeps the list of custom stages behind one mutex and serves it to clients. Parse turns the
 * built-in JSON text into stages when the object is made, SendLogin writes one summary row per
 * stage for a player, and Load answers a single stage with its items. Load matches codes as
 * numbers through CodeNumber, while Remove and Put compare the code text exactly, so "042" and
 * "42" are the same to a load but two entries to an edit.
 */
#include "tools/emulator/game/CustomStageLogic.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "data/entities/GDEditorMapItem.h"
#include "data/entities/GDVecter3.h"
#include "net/OrvanDeltaWriter.h"
#include "net/messages/ReqLoadEditorMap.h"
#include "net/messages/RespLoadEditorMap.h"
#include "tools/emulator/game/CustomStagesText.h"

namespace emulator {

namespace {

constexpr const char* Space = "@GameSpace#1";

// Copies the numbers into a new object, so an answer shares no storage with the stage it was built
// from.
std::shared_ptr<GDVecter3> Vector(const float (&v)[3])
{
    auto out = std::make_shared<GDVecter3>();
    out->X = v[0];
    out->Y = v[1];
    out->Z = v[2];
    return out;
}

void ReadVector(const nlohmann::json& j, const char* what, float (&out)[3])
{
    if (!j.is_array() || j.size() != 3) {
        throw std::runtime_error(std::string("custom stages: ") + what + " is not three numbers");
    }
    for (int i = 0; i < 3; ++i) {
        out[i] = j.at(i).get<float>();
        // JSON has no infinity, but a number such as 1e300 does not fit a float and would arrive
        // here as infinity.
        if (!std::isfinite(out[i])) {
            throw std::runtime_error(std::string("custom stages: ") + what + " is not finite");
        }
    }
}

}  // namespace

CustomStageLogic::CustomStageLogic() : stages_(Parse(CustomStagesText)) {}

std::vector<CustomStageLogic::Stage> CustomStageLogic::Parse(const std::string& text)
{
    const auto json = nlohmann::json::parse(text, nullptr, false);
    // With exceptions off, a syntax error gives a discarded value. The tests run left to right, so
    // "stages" is only looked up once the value is known to be an object that has it.
    if (json.is_discarded() || !json.is_object() || !json.contains("stages") || !json["stages"].is_array()) {
        throw std::runtime_error("custom stages: not an object with a \"stages\" list");
    }
    std::vector<Stage> stages;
    try {
        for (const auto& s : json["stages"]) {
            Stage stage;
            stage.key = s.at("key").get<int32_t>();
            stage.index = s.at("index").get<int32_t>();
            stage.code = s.at("code").get<std::string>();
            stage.name = s.at("name").get<std::string>();
            stage.author = s.at("author").get<std::string>();
            stage.hot = s.at("hot").get<int32_t>();
            stage.baseId = s.at("baseId").get<int32_t>();
            stage.createdAt = s.at("createdAt").get<int64_t>();
            for (const auto& i : s.at("items")) {
                Item item;
                item.id = i.at("id").get<std::string>();
                item.templateId = i.at("templateId").get<int32_t>();
                ReadVector(i.at("position"), "a position", item.position);
                ReadVector(i.at("rotation"), "a rotation", item.rotation);
                stage.items.push_back(std::move(item));
            }
            stages.push_back(std::move(stage));
        }
    } catch (const nlohmann::json::exception& e) {
        // A missing key or a wrong type throws a JSON exception, which becomes the one error type
        // callers expect. Errors from ReadVector are runtime_error already and pass by this
        // handler.
        throw std::runtime_error(std::string("custom stages: ") + e.what());
    }
    return stages;
}

// Player "p8" gives "GDEditorMapList#p8@GameSpace#1".
std::string CustomStageLogic::ListAddress(const std::string& playerId) { return "GDEditorMapList#" + playerId + Space; }

bool CustomStageLogic::CodeNumber(const std::string& text, int32_t& number)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) {
        ++begin;
    }
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) {
        --end;
    }
    // from_chars takes neither leading blanks nor a plus sign, so both are skipped by hand: " +42
    // " is read as 42.
    if (begin < end && text[begin] == '+') {
        ++begin;
    }
    if (begin == end) {
        return false;
    }
    const auto [ptr, ec] = std::from_chars(text.data() + begin, text.data() + end, number);
    // The number must fill the whole trimmed text and fit 32 bits: "4 2", "42x" and "3000000000"
    // are refused. Use number only after a true result, since "42x" still writes 42 to it.
    return ec == std::errc() && ptr == text.data() + end;
}

void CustomStageLogic::Install(RouteTable& routes)
{
    routes.SetOperation("LoadEditorMap", [this](RequestContext& c) { return Load(c); });
}

void CustomStageLogic::SendLogin(RequestContext& c, const std::string& playerId) const
{
    Orvan::MapDelta maps;
    {
        std::lock_guard lock(mutex_);
        for (const auto& s : stages_) {
            Orvan::DeltaWriter row;
            row.Int32(1, s.index).String(2, s.code).String(3, s.name).String(4, s.author).Int32(5, s.hot);
            maps.Put(s.key, row);
        }
    }
    // The row map is complete by now, so the notification goes out after the mutex is released.
    c.Notify(ListAddress(playerId) + ".$update$", Orvan::DeltaWriter().String(0, playerId).Map(1, maps).Bytes());
}

RouteReply CustomStageLogic::Load(RequestContext& c) const
{
    ReqLoadEditorMap request;
    request.Unmarshal(c.Body(), 0, static_cast<int32_t>(c.Body().size()));
    RespLoadEditorMap answer;
    int32_t wanted = 0;
    if (CodeNumber(request.Code, wanted)) {
        std::lock_guard lock(mutex_);
        for (const auto& s : stages_) {
            int32_t code = 0;
            // A stage whose own code is not a number can never be loaded. If two codes read as the
            // same number, the first stage in the list wins.
            if (!CodeNumber(s.code, code) || code != wanted) {
                continue;
            }
            answer.Name = s.name;
            answer.BaseId = s.baseId;
            answer.Code = s.code;
            answer.CreatedAt = s.createdAt;
            answer.Items = std::make_shared<Orvan::OrderedMap<std::string, std::shared_ptr<GDEditorMapItem>>>();
            // A map goes to the wire in the reverse of its order: put the items last to
            // first, so the client receives them in the file's order.
            for (auto it = s.items.rbegin(); it != s.items.rend(); ++it) {
                const Item& i = *it;
                auto item = std::make_shared<GDEditorMapItem>();
                item->Id = i.id;
                item->TemplateId = i.templateId;
                item->Position = Vector(i.position);
                item->Rotation = Vector(i.rotation);
                answer.Items->Put(i.id, item);
            }
            break;
        }
    }
    return RouteReply::Ok(answer.Marshal());
}

std::vector<CustomStageLogic::Stage> CustomStageLogic::Stages() const
{
    std::lock_guard lock(mutex_);
    return stages_;
}

bool CustomStageLogic::Remove(const std::string& code)
{
    std::lock_guard lock(mutex_);
    // The code must match character for character; the result is false when nothing was removed.
    return std::erase_if(stages_, [&](const Stage& s) { return s.code == code; }) > 0;
}

void CustomStageLogic::Put(Stage stage)
{
    std::lock_guard lock(mutex_);
    for (auto& s : stages_) {
        if (s.code == stage.code) {
            // The replacement keeps the old stage's place in the list, and so its turn in Load's
            // search; a new code goes to the end.
            s = std::move(stage);
            return;
        }
    }
    stages_.push_back(std::move(stage));
}

}  // namespace emulator
