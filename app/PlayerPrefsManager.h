#pragma once

#include <optional>
#include <string>

#include "app/GameSaveData.h"

class RootModel;

// Typed access to the player's stored settings and one-time flags on the device.
class PlayerPrefsManager {
public:
    // The keys of the stored settings. The token and the device account are credentials:
    // nothing writes them to the log.
    static constexpr const char* AccessTokenKey = "TuvikGameCarspot_AccessToken";
    static constexpr const char* LocalAccountKey = "TuvikGameCarspot_LocalAccount";
    static constexpr const char* LocalSaveKey = "TuvikGameCarspot_NO_SUCH_KEY_2";
    static constexpr const char* MusicKey = "music";
    static constexpr const char* YinXiaoKey = "yinxiao";
    static constexpr const char* ZhenDongKey = "zhendong";
    static constexpr const char* OperationKey = "operation";
    static constexpr const char* LanguageKey = "Language";
    static constexpr const char* XiuYiKey = "oPlayerShowUIXiuYi0";
    static constexpr const char* NameIdCardKey = "oPlayerNameIdCardSucc";
    static constexpr const char* EditMapOpenKey = "New_EditMapOpen";
    static constexpr const char* CustomMapOpenKey = "Func_CustomMapOpen";
    static constexpr const char* ServerIdKey = "severId";
    static constexpr const char* MusicVolumeKey = "MusicVolume";
    static constexpr const char* SoundEffectVolumeKey = "SoundEffectVolume";

    static PlayerPrefsManager& GetInstance();

    void Clear();

    // The local save record.
    void SaveData(const RootModel& root);
    void writeLocalArchive(const GameSaveData& record);
    void writeServerArchive(const GameSaveData& record);
    std::string GetKey() const;
    std::optional<GameSaveData> GetData() const;

    // Loads the local save record into the root model and writes a fresh one when none is
    // stored, it cannot be read or the application version changed. True when it wrote.
    bool SyncLocalSave(RootModel& root);

    void OnSaveGameMusicState(bool open);
    bool IsCanPlayMusic() const;
    void OnSaveGameYinXiaoState(bool open);
    bool IsCanPlayYinXiao() const;
    void OnSaveGameShockState(bool open);
    bool IsCanPlayShock() const;

    void OnSaveGameOperationState(bool isright);
    bool IsOperationRight() const;

    void OnSaveEditMapOpenState(int open);
    bool IsEditMapOpen() const;
    void OnSaveCustomMapState(int open);
    bool IsCustomMapOpen() const;

    void OnSaveServerId(int id);
    int GetServerId() const;
    void OnSaveLanguage(int type);
    int GetLanguage() const;

    void OnSaveShowUIXiuYiSucc();
    bool IsShowUIXiuYiSucc() const;
    void OnSavePlayerNameIdCardSucc();
    bool IsPlayerNameIdCardSucc() const;
};
