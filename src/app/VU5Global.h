#pragma once

#include "app/Engine.h"
#include "app/ids/TextTables.h"
#include "tables/waves/StagePreview.h"
#include "util/CounterText.h"
#include "util/ZBCSVFile.h"

#include <map>
#include <string>
#include <vector>

class QDCardModel;
class QDEventModel;
class VU5BagInfo;
class VU5BattleLayer;
class VU5ChapterInfo;
class VU5EquipInfo;
class VU5EquipModel;
class VU5ItemInfo;
class VU5LootData;
class VU5PlayerInfo;
class VU5PVPInfo;
class VU5SdkHandle;
class VU5SkillModel;
class VU5TaskInfo;
class VU5TechInfo;
class VU5TowerInfo;
class VU5UnitModel;

/// The holders of everything that belongs to the signed-in player. A logout replaces them all.
struct ModelHolders {
    Strong<VU5PlayerInfo> playerInfo;
    Strong<VU5ItemInfo> itemInfo;
    Strong<VU5BagInfo> bagInfo;
    Strong<VU5ChapterInfo> chapterInfo;
    Strong<VU5TowerInfo> towerInfo;
    Strong<VU5PVPInfo> pvpInfo;
    Strong<VU5EquipInfo> equipInfo;
    Strong<VU5TaskInfo> taskInfo;
    Strong<VU5TechInfo> techInfo;
    Strong<VU5LootData> lootData;
};

/// The definitions compiled into the game. They are loaded once and never change.
struct DefinitionTables {
    std::vector<VU5UnitModel> jobList;
    std::vector<VU5UnitModel> modelList; ///< Towers and heroes by unit type.
    std::vector<VU5UnitModel> enemyList; ///< By unit type - 1000.
    std::vector<VU5EquipModel> equipList;
    std::vector<VU5SkillModel> skillList;
    std::vector<Strong<QDCardModel>> cardList;
    std::vector<Strong<QDEventModel>> eventList;
    /// The monsters shown before a stage, by difficulty and stage key.
    std::array<std::vector<StagePreview>, 3> stageMonsters;
    /// No nickname may contain one of these.
    std::vector<std::string> blockedWords;
};

/// What the login and game-load replies leave for the rest of the game.
struct SessionState {
    std::string sessionKey; ///< Scrambles ordinary requests; empty before the game load.
    std::string questionUrl;
    std::string qqLinkUrl;
    std::string agreementUrl; ///< Empty for the default page.
    std::string deviceToken;
    std::string campNotice;
    std::string loginNotice;
    bool noticePending = false; ///< The camp has yet to show `campNotice`.
    bool qqEntryOpen = false;
    bool giftCodeOpen = false;
    bool rechargeOpen = false;
    bool newPlayer = true;
    bool entering = false; ///< From the game-load request until camp or battle has entered; buttons ignore touches.
};

struct ChannelSdkState {
    Strong<VU5SdkHandle> sdkHandle;
    bool sdkInitialised = false;
    bool sdkLoggedIn = false;
    bool sdkLoading = false;
    bool sdkLoginPending = false; ///< A login was asked for before the SDK was ready.
    bool gameExit = false;        ///< The answer when the channel asks whether the game has its own exit dialog.
};

/// Toggled in the developer console.
struct DeveloperSwitches {
    bool noMonsterMode = false;
    bool allUnitsUnlocked = false;
    bool maxLevelTest = false;
    bool skillsNeedNoLevel = false;
    bool lastWaveMode = false;
    bool legendDrops = false;
    bool infiniteGold = false;
    bool infiniteAwakening = false;
    bool easterEggMode = false;
    bool endlessArena = false;
    int damageTest = 0; ///< 0 off, 1 basic, 2 advanced.
    bool versionTest = false;
    bool endlessFreeExit = false;
};

/// The registry through which every part of the game reaches the player's models, the definition and text tables, the
/// session and the battle being played. It is created on first use and lives for the whole run.
class VU5Global : public Ref,
                  public ModelHolders,
                  public DefinitionTables,
                  public SessionState,
                  public ChannelSdkState,
                  public DeveloperSwitches {
public:
    struct SavedAccount {
        std::string name;
        std::string password;
    };

    VU5Global();
    ~VU5Global() override;

    static VU5Global* getInstance();
    /// Loads the text tables and makes the model holders and the SDK handle, all of which may call `getInstance`.
    void onSingletonCreated();

    /// Loads the definition tables, once.
    void initInfo();
    /// Replaces the model holders with empty ones.
    void resetAllInfo();
    /// Derives `versionNumber` and `versionCode` from the platform's version.
    void processVersion();
    /// 1.2.3 is 10203; missing pieces count as 0.
    static long long versionNumberOf(std::string_view pointVersion);
    /// Reads `blockedWords`.
    void loadSensitive();
    /// Refills `stageMonsters`.
    void loadMonsterInfo();

    // Definitions; null for an id that no table holds.
    const VU5UnitModel* getJob(int index) const;
    const VU5UnitModel* getModel(int unitType) const;
    const VU5EquipModel* getEquipMod(int equipId) const;
    const VU5SkillModel* getSkillModel(int skillId) const;
    const QDCardModel* getCardModel(int index) const;
    const QDEventModel* getEventModel(int index) const;
    /// The first place of an equipment id in `equipList`, or -1.
    int getEquipIndex(int equipId) const;

    /// On a notch screen, shifts a layer clear of the notch and stretches it to the design width.
    void setIphoneX(Node* node) const;
    /// The next tag for a unit's image.
    int nextImageTag();

    // The two numbers mixed into the check fields of a result.
    int getEncryptKey() const { return encryptKey; }
    void setEncryptKey(int key) { encryptKey = key; }
    int getRoKey() const { return roKey; }
    void setRoKey(int key) { roKey = key; }

    int getWeekday() const { return weekday; }
    void setWeekday(int day) { weekday = day; }

    /// Forgets the signed-in account: closes all panels, stops the server clock and resets the models.
    void PztCleanInfo();
    /// Does `pztLogoutAfterTime` in a second.
    void pztLogooutSuc();
    /// Returns to the start screen and forgets the account.
    void pztLogoutAfterTime(float);

    /// The battle being played; null outside battles.
    Weak<VU5BattleLayer> currentBattleLayer;
    /// The accounts remembered on this device, the most recently used first.
    std::vector<SavedAccount> savedAccounts;

    std::map<std::string, ZBCSVFile, std::less<>> csvTables;
    VU5LanguageType language = VU5LanguageType::Chinese;

    std::string versionNumber;
    std::string versionCode;
    bool launched = false;

    bool musicOn = true;
    bool effectsOn = true;
    bool spriteEffectsOn = true;

    bool mapShowing = false;
    int guideStepIndex = 0;

    bool notchScreen = false;
    float designWidth = 1280; ///< On notch screens only, like the offsets.
    float notchOffsetX = 80;
    float notchOffsetY = 0;

private:
    int imageTagCounter = 0;
    int encryptKey = 0;
    int roKey = 0;
    CounterText weekday{"weekday", -1};
};

inline VU5Global& global() {
    return *VU5Global::getInstance();
}

// The signed-in player's models. Do not keep these references: a logout replaces the holders.
inline VU5PlayerInfo& playerInfo() {
    return *global().playerInfo;
}
inline VU5ItemInfo& itemInfo() {
    return *global().itemInfo;
}
inline VU5BagInfo& bagInfo() {
    return *global().bagInfo;
}
inline VU5ChapterInfo& chapterInfo() {
    return *global().chapterInfo;
}
inline VU5TowerInfo& towerInfo() {
    return *global().towerInfo;
}
inline VU5PVPInfo& pvpInfo() {
    return *global().pvpInfo;
}
inline VU5EquipInfo& equipInfo() {
    return *global().equipInfo;
}
inline VU5TaskInfo& taskInfo() {
    return *global().taskInfo;
}
inline VU5TechInfo& techInfo() {
    return *global().techInfo;
}
inline VU5LootData& lootData() {
    return *global().lootData;
}
