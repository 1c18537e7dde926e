#pragma once

#include "Services/Singleton.h"

namespace ExampleGame {

struct LocalizatorLanguageConf;

/// The names of the labels that show the player's counters.
struct varNames {
    std::string_view GoldName = "Gold";
    std::string_view LifesName = "Lifes";
    std::string_view LevelName = "Level";
    std::string_view PrevLevelName = "PrevLevel";
    std::string_view BoostersName = "Boosters";
};

/// The player's state, across scenes. The preferences hold the truth: every change is written straight through, and
/// the getters give what was last read from there.
///
/// A counter is shown by every active label that has its name and the tag "UseByNameAsVar".
class PublicStates final : public Singleton<PublicStates> {
public:
    static constexpr varNames VarNames{};
    static constexpr int MaxLifes = 5;

    int Gold() const { return gold_; }
    int Lifes() const { return lifes_; }
    /// The next level to play.
    int Level() const { return level_; }
    int Stars() const { return stars_; }
    int Boosters() const { return boosters_; }

    void AddGold(int gold);
    /// Lives stay between none and `MaxLifes`, and are full while they are unlimited.
    void AddHealth(int health, bool updateui);
    void AddStars(int stars);
    void AddBooster(int count);
    /// Only stores it: `Level` and the labels go on showing the level just played until they are next updated.
    void SetLevel(int level);

    /// The seconds of unlimited lives that are left. They pass only while the game runs.
    float UnlimLifeTime() const;
    void SetUnlimLifeTime(float seconds);

    /// Whether a window that stops the level is open.
    bool Paused() const;

    void UpdateAllUI();
    void UpdateGoldUI();
    void UpdateLifesUI();
    void UpdateLevelUI();
    void UpdatePrevLevelUI();
    void UpdateBoostersUi();

    static void SetVarTest(std::string_view var, std::string_view objname);
    static void SetVarTestAndFont(std::string_view var, const LocalizatorLanguageConf& lang, std::string_view objname);
    static std::vector<Ref<SceneObject>> FindTextObject(std::string_view objname);

private:
    void OnBecameInstance() override;
    void OnFirstFrame() override;
    Routine SpendUnlimLifeTime();

    int gold_ = 0;
    int lifes_ = 0;
    int level_ = 0;
    int stars_ = 0;
    int boosters_ = 0;
};

} // namespace ExampleGame
