/*
 * Keeps the player's counters in the preferences with a copy in memory, and writes them into the
 * labels of the scene. A change adds to the stored number and stores the sum; the matching update
 * reads it back into the field and sets the labels. Labels are looked up afresh at each update, so
 * no reference to a scene's object is kept here. A routine takes the unlimited lives down second
 * by second.
 */
#include "Player/PublicStates.h"

#include "Screens/GameScreen.h"
#include "Services/Localizator.h"
#include "engine/base/Math.h"
#include "engine/storage/Preferences.h"

namespace ExampleGame {
namespace {

struct StoredCounter {
    std::string_view key;
    int initial;

    int Read() const { return Slot<Preferences>().GetInt(key, initial); }
    void Write(int value) const { Slot<Preferences>().SetInt(key, value); }
    // A sum beyond the range of `int` stops at its limit. Nothing here holds it above zero, so a
    // caller that subtracts must check first, as `MenuManager` does with the stars.
    void Add(int amount) const { Write(SaturatingAdd(Read(), amount)); }
};

// The second value stands in until the key is stored: a new player starts at level 1 with full
// lives.
constexpr StoredCounter StoredGold{"Gold", 0};
constexpr StoredCounter StoredLevel{"Level", 1};
constexpr StoredCounter StoredLifes{"Lifes", PublicStates::MaxLifes};
constexpr StoredCounter StoredStars{"Stars", 0};
constexpr StoredCounter StoredBoosters{"Boosters", 0};
constexpr std::string_view UnlimLifeTimeKey = "BUFF_Unlimit_Lifes";

constexpr int FullLifesText = 0;

std::vector<Ref<Label>> LabelsNamed(std::string_view name) {
    std::vector<Ref<Label>> labels;
    for (const Ref<SceneObject>& object : PublicStates::FindTextObject(name)) {
        // A tagged object without a label is passed over.
        if (const Ref<Label> label = object->GetComponent<Label>())
            labels.push_back(label);
    }
    return labels;
}

} // namespace

void PublicStates::OnBecameInstance() {
    Owner().KeepAcrossScenes();
    // Read here and not in the first frame, so that the getters are right as soon as there is an
    // instance.
    gold_ = StoredGold.Read();
    level_ = StoredLevel.Read();
    lifes_ = StoredLifes.Read();
    stars_ = StoredStars.Read();
    boosters_ = StoredBoosters.Read();
}

void PublicStates::OnFirstFrame() {
    StartRoutine(SpendUnlimLifeTime());
    UpdateAllUI();
}

Routine PublicStates::SpendUnlimLifeTime() {
    while (true) {
        co_await Seconds(1);
        // A rest of 0.5 goes to -0.5, which counts as used up because the readers test for more
        // than zero.
        if (UnlimLifeTime() > 0)
            SetUnlimLifeTime(UnlimLifeTime() - 1);
    }
}

void PublicStates::AddGold(int gold) {
    StoredGold.Add(gold);
    UpdateGoldUI();
}

void PublicStates::AddHealth(int health, bool updateui) {
    // With 4 lives, adding 5 gives 5; with none, taking one gives 0. While unlimited time runs,
    // even a loss leaves them full. The field is set here as well, so `Lifes` is right without a
    // redraw.
    lifes_ = UnlimLifeTime() > 0 ? MaxLifes : std::clamp(SaturatingAdd(StoredLifes.Read(), health), 0, MaxLifes);
    StoredLifes.Write(lifes_);
    if (updateui)
        UpdateLifesUI();
}

void PublicStates::AddStars(int stars) {
    StoredStars.Add(stars);
    // No label update follows for stars, so the field is refreshed here.
    stars_ = StoredStars.Read();
}

void PublicStates::AddBooster(int count) {
    StoredBoosters.Add(count);
    UpdateBoostersUi();
}

void PublicStates::SetLevel(int level) {
    StoredLevel.Write(level);
}

float PublicStates::UnlimLifeTime() const {
    return Slot<Preferences>().GetFloat(UnlimLifeTimeKey);
}

void PublicStates::SetUnlimLifeTime(float seconds) {
    Slot<Preferences>().SetFloat(UnlimLifeTimeKey, seconds);
}

bool PublicStates::Paused() const {
    const Ref<GameScreen> screen = GameScreen::Instance();
    return screen->IsOpened(GameScreen::PauseMenu) || screen->IsOpened(GameScreen::BuyBooster);
}

void PublicStates::UpdateAllUI() {
    UpdateGoldUI();
    UpdateLifesUI();
    UpdateLevelUI();
    UpdateBoostersUi();
}

void PublicStates::UpdateGoldUI() {
    gold_ = StoredGold.Read();
    SetVarTest(std::to_string(gold_), VarNames.GoldName);
}

void PublicStates::UpdateLifesUI() {
    lifes_ = StoredLifes.Read();
    const Ref<Localizator> texts = Localizator::Instance();
    const std::string count = lifes_ < MaxLifes ? std::to_string(lifes_) : texts->GetLocalizedText(FullLifesText);
    // Unlimited time wins over the number. The language goes along because the text for full lives
    // is a localized one.
    SetVarTestAndFont(UnlimLifeTime() > 0 ? "Unlim" : count, texts->CurrentLanguage(), VarNames.LifesName);
}

void PublicStates::UpdateLevelUI() {
    level_ = StoredLevel.Read();
    SetVarTest(std::to_string(level_), VarNames.LevelName);
}

void PublicStates::UpdatePrevLevelUI() {
    level_ = StoredLevel.Read();
    // With 8 stored as the next level, this shows 7.
    SetVarTest(std::to_string(SaturatingSubtract(level_, 1)), VarNames.PrevLevelName);
}

void PublicStates::UpdateBoostersUi() {
    boosters_ = StoredBoosters.Read();
    SetVarTest(boosters_ == 0 ? "+" : std::to_string(boosters_), VarNames.BoostersName);
}

void PublicStates::SetVarTest(std::string_view var, std::string_view objname) {
    for (const Ref<Label>& label : LabelsNamed(objname))
        label->SetText(var);
}

void PublicStates::SetVarTestAndFont(std::string_view var, const LocalizatorLanguageConf& lang,
                                     std::string_view objname) {
    for (const Ref<Label>& label : LabelsNamed(objname)) {
        lang.Style(*label);
        label->SetText(var);
    }
}

std::vector<Ref<SceneObject>> PublicStates::FindTextObject(std::string_view objname) {
    std::vector<Ref<SceneObject>> objects = SceneObject::FindAllWithTag("UseByNameAsVar");
    // The tag narrows the search and the name must match exactly. A scene without such an object
    // gives an empty list, and the update then changes no label.
    std::erase_if(objects, [&](const Ref<SceneObject>& object) { return object->Name() != objname; });
    return objects;
}

} // namespace ExampleGame
