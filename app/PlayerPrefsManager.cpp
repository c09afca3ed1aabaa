/*
 * Keeps the player's local save record and the device's settings in the default StoredSettings
 * store, each under its own key. The manager holds no copy of them: setters write to the store and
 * getters read it afresh, with a default for a key never written. SyncLocalSave ties the record to
 * RootModel by loading version and time into it, then writing a new record when the version has
 * changed.
 */
#include "app/PlayerPrefsManager.h"

#include <any>
#include <map>

#include "app/ClientTools.h"
#include "app/GameApplication.h"
#include "app/RootModel.h"
#include "engine/platform/Application.h"
#include "engine/platform/StoredSettings.h"

namespace {

// On equals the default the getters pass for a missing key, so music, sound and vibration are on
// until someone turns them off.
constexpr int kSwitchOn = 0;
constexpr int kSwitchOff = -1;
constexpr int kFlagDone = 10;

engine::StoredSettings& Store() { return engine::StoredSettings::Default(); }

}  // namespace

PlayerPrefsManager& PlayerPrefsManager::GetInstance()
{
    static PlayerPrefsManager m_Manager;
    return m_Manager;
}

// Empties the whole store, not just the save record: switches, server, language and the done flags
// fall back to their defaults too.
void PlayerPrefsManager::Clear() { Store().DeleteAll(); }

void PlayerPrefsManager::SaveData(const RootModel& root) { writeLocalArchive(GameSaveData(root)); }

void PlayerPrefsManager::writeLocalArchive(const GameSaveData& record) { Store().SetString(LocalSaveKey, record.ToJson()); }

void PlayerPrefsManager::writeServerArchive(const GameSaveData&) {}

std::string PlayerPrefsManager::GetKey() const { return LocalSaveKey; }

std::optional<GameSaveData> PlayerPrefsManager::GetData() const
{
    try {
        // A missing record is read as an empty text. If reading throws, the result is a default
        // record rather than none, so SyncLocalSave does not take it for a new player but still
        // compares its version.
        return GameSaveData::FromJson(Store().GetString(LocalSaveKey, ""));
    } catch (const std::exception&) {
        return GameSaveData();
    }
}

// Returns false only when a stored record already carries the running version. Otherwise, say with
// "1.0" stored and "1.1" running, it stamps the root with the current time and version, saves it
// and returns true.
bool PlayerPrefsManager::SyncLocalSave(RootModel& root)
{
    std::optional<GameSaveData> stored = GetData();
    bool isNew = !stored.has_value();
    GameSaveData record = stored.value_or(GameSaveData());
    root.localVersion = record.localVersion;
    root.LoadTime = record.LoadTime;
    if (!isNew && root.localVersion == engine::Application::Version()) {
        return false;
    }
    root.LoadTime = ClientTools::GetLocalTimeStamp();
    root.localVersion = engine::Application::Version();
    // Has to come after both fields are set, because the record is built from the root.
    SaveData(root);
    return true;
}

void PlayerPrefsManager::OnSaveGameMusicState(bool open) { Store().SetInt(MusicKey, open ? kSwitchOn : kSwitchOff); }
bool PlayerPrefsManager::IsCanPlayMusic() const { return Store().GetInt(MusicKey, 0) != kSwitchOff; }

void PlayerPrefsManager::OnSaveGameYinXiaoState(bool open) { Store().SetInt(YinXiaoKey, open ? kSwitchOn : kSwitchOff); }
bool PlayerPrefsManager::IsCanPlayYinXiao() const { return Store().GetInt(YinXiaoKey, 0) != kSwitchOff; }

void PlayerPrefsManager::OnSaveGameShockState(bool open) { Store().SetInt(ZhenDongKey, open ? kSwitchOn : kSwitchOff); }
bool PlayerPrefsManager::IsCanPlayShock() const { return Store().GetInt(ZhenDongKey, 0) != kSwitchOff; }

void PlayerPrefsManager::OnSaveGameOperationState(bool isright)
{
    // Right is -1 and left is 1. An unset key reads as 0, which IsOperationRight counts as right.
    Store().SetInt(OperationKey, isright ? -1 : 1);
    // The choice is already stored at this point; without an application root only the trace is
    // skipped.
    if (GameApplication* game = GameApplication::Instance()) {
        game->ReportTrace("SetOperation", {{"operation", std::string(isright ? "Right" : "Left")}});
    }
}
bool PlayerPrefsManager::IsOperationRight() const { return Store().GetInt(OperationKey, 0) <= 0; }

void PlayerPrefsManager::OnSaveEditMapOpenState(int open) { Store().SetInt(EditMapOpenKey, open); }
// Only exactly 1 means open, so an unset key or any other stored number reads as closed.
bool PlayerPrefsManager::IsEditMapOpen() const { return Store().GetInt(EditMapOpenKey, 0) == 1; }
void PlayerPrefsManager::OnSaveCustomMapState(int open) { Store().SetInt(CustomMapOpenKey, open); }
bool PlayerPrefsManager::IsCustomMapOpen() const { return Store().GetInt(CustomMapOpenKey, 0) == 1; }

void PlayerPrefsManager::OnSaveServerId(int id) { Store().SetInt(ServerIdKey, id); }
int PlayerPrefsManager::GetServerId() const { return Store().GetInt(ServerIdKey, 0); }
void PlayerPrefsManager::OnSaveLanguage(int type) { Store().SetInt(LanguageKey, type); }
int PlayerPrefsManager::GetLanguage() const { return Store().GetInt(LanguageKey, 0); }

void PlayerPrefsManager::OnSaveShowUIXiuYiSucc() { Store().SetInt(XiuYiKey, kFlagDone); }
// The flag counts as set only at the exact value the setter writes; no method here resets it
// singly, only Clear does.
bool PlayerPrefsManager::IsShowUIXiuYiSucc() const { return Store().GetInt(XiuYiKey, 0) == kFlagDone; }
void PlayerPrefsManager::OnSavePlayerNameIdCardSucc() { Store().SetInt(NameIdCardKey, kFlagDone); }
bool PlayerPrefsManager::IsPlayerNameIdCardSucc() const { return Store().GetInt(NameIdCardKey, 0) == kFlagDone; }
