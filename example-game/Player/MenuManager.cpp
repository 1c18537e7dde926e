/*
 * Settles what the player is due when the menu appears, then ticks once a second towards the next
 * life. The first frame handles the chests, redraws the counters and credits the time away, and
 * only then starts the ticking routine, since both work on `timeLeft_`. The player's counters
 * belong to `PublicStates`; this class stores the collected seconds, the closing time and the last
 * chest in the preferences. What closing writes is what the next opening reads back.
 */
#include "Player/MenuManager.h"

#include "Player/PublicStates.h"
#include "Screens/GameScreen.h"
#include "Screens/SceneNames.h"
#include "engine/assets/Scenes.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Text.h"
#include "engine/base/Time.h"
#include "engine/storage/Preferences.h"

namespace ExampleGame {
namespace {

constexpr int StarsPerChest = 1000;
constexpr float StarChestUnlimSeconds = 1800;
constexpr int LevelsPerChest = 5;
constexpr int LevelChestGold = 100;
constexpr int LevelChestBoosters = 3;

constexpr std::string_view LastChestKey = "LastGrabbedChest";
constexpr std::string_view TimeLeftKey = "MM_TimeLeft";
constexpr std::string_view LastTimeKey = "MM_LastTime";

// A stored moment is a signed 64-bit number in decimal: UTC ticks in the low 62 bits, and the sign bit to mark a time
// that was read from the local clock.
constexpr std::int64_t LocalTimeMarker = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t TicksMask = (std::int64_t{1} << 62) - 1;

std::string WriteMoment(DateTime moment) {
    return std::to_string(moment.Ticks() | LocalTimeMarker);
}

// Gives nothing for text that is not a number or for ticks that `DateTime` does not keep
// unchanged, so the caller needs one fallback for both.
std::optional<DateTime> ReadMoment(std::string_view text) {
    const std::optional<std::int64_t> number = ParseInt64(text);
    if (!number)
        return std::nullopt;
    // The mask drops the sign bit, so a moment reads the same with the marker or without it.
    const DateTime moment = DateTime::FromTicks(*number & TicksMask);
    const bool withinCalendar = moment.Ticks() == (*number & TicksMask);
    return withinCalendar ? std::optional(moment) : std::nullopt;
}

PublicStates& Player() {
    return *PublicStates::Instance();
}

} // namespace

void MenuManager::Describe(TypeBuilder<MenuManager>& type) {
    type.Base<Component>()
        .Field("TimerText", &MenuManager::timerText_)
        .Field("lifeTimeCost", &MenuManager::lifeTimeCost_)
        .Field("MainLevelCircle", &MenuManager::levelCircle_)
        .Field("CircleRotationObj", &MenuManager::circleMarker_)
        .Field("StarsCount", &MenuManager::starsCount_)
        .Field("StarsCountFillAmount", &MenuManager::starsFill_)
        .Field("LevelChestCount", &MenuManager::levelChestCount_)
        .Field("LevelChestFillAmount", &MenuManager::levelChestFill_)
        .Method("StartGame", &MenuManager::StartGame)
        .Method("DestorySave", &MenuManager::DestorySave);
}

void MenuManager::StartGame() {
    GameScreen::Instance()->HideAllWindows();
    Scenes::Load(GameSceneName);
}

void MenuManager::DestorySave() {
    Slot<Preferences>().DeleteAll();
}

void MenuManager::OnFirstFrame() {
    const int level = Player().Level();
    UpdateStarChest();
    UpdateLevelChest(level);
    UpdateCircle(static_cast<float>(level));
    Player().UpdateAllUI();
    CreditTimeAway();
    StartRoutine(counter());
}

void MenuManager::OnDestroy() {
    // A menu that goes before its first frame must leave the time away for the next one.
    if (!timeAwayCredited_)
        return;
    Slot<Preferences>().SetInt(TimeLeftKey, timeLeft_);
    Slot<Preferences>().SetString(LastTimeKey, WriteMoment(Time::UtcNow()));
}

void MenuManager::UpdateStarChest() {
    PublicStates& player = Player();
    // An opening grants one chest at most: 2300 stars give a chest and leave 1300, shown as
    // 1300/1000.
    if (player.Stars() >= StarsPerChest) {
        player.AddStars(-StarsPerChest);
        GameScreen::Instance()->OpenWindow(GameScreen::StarChest);
        // Added to any time that is left, and before the lives, so that `AddHealth` finds it
        // running when it redraws the label.
        player.SetUnlimLifeTime(player.UnlimLifeTime() + StarChestUnlimSeconds);
        player.AddHealth(PublicStates::MaxLifes, true);
    }
    // At least one star's worth is filled, even with no stars.
    starsFill_->SetFillAmount(static_cast<float>(std::max(1, player.Stars())) / StarsPerChest);
    starsCount_->SetText(Format("{0}/{1}", player.Stars(), StarsPerChest));
}

void MenuManager::UpdateLevelChest(int level) {
    // Integer division rounds down to a multiple of five: level 12 gives 10, the text 12/15 and a
    // fill of 0.4.
    const int reached = level / LevelsPerChest * LevelsPerChest;
    levelChestCount_->SetText(Format("{0}/{1}", level, SaturatingAdd(reached, LevelsPerChest)));
    levelChestFill_->SetFillAmount(static_cast<float>(level - reached) / LevelsPerChest);

    const int grabbed = Slot<Preferences>().GetInt(LastChestKey);
    if (reached <= grabbed)
        return;
    // Moves on by one chest and not straight to `reached`. At level 12 with 0 stored it writes 5,
    // and the next opening grants the chest for 10.
    Slot<Preferences>().SetInt(LastChestKey, SaturatingAdd(grabbed, LevelsPerChest));
    GameScreen::Instance()->OpenWindow(GameScreen::LevelChest);
    Player().AddGold(LevelChestGold);
    Player().AddBooster(LevelChestBoosters);
}

void MenuManager::UpdateCircle(float curlvl) {
    // Level 63 gives a fill of 0.6, which turns the marker to -216 degrees.
    levelCircle_->SetFillAmount(curlvl / 126 + 0.1F);
    circleMarker_->SetLocalRotation(Quaternion::Euler({0, 0, -360 * levelCircle_->FillAmount()}));
}

void MenuManager::CreditTimeAway() {
    const Preferences& preferences = Slot<Preferences>();
    const DateTime now = Time::UtcNow();
    // Without a readable moment the time away is zero.
    const Duration away = now - ReadMoment(preferences.GetString(LastTimeKey)).value_or(now);
    timeLeft_ = SaturatingAdd(preferences.GetInt(TimeLeftKey), Truncate(away.TotalSeconds()));
    // `MaxLifes` rounds are enough to fill up from no lives. At a cost of 1800, 600 seconds saved
    // and 4000 away make 4600, which gives two lives and leaves 1000.
    for (int i = 0; i < PublicStates::MaxLifes && timeLeft_ >= lifeTimeCost_; ++i)
        getLifeByTime();
    // Full lives collect no time, so the wait after the next loss starts from the beginning.
    if (Player().Lifes() >= PublicStates::MaxLifes)
        timeLeft_ = 0;
    timeAwayCredited_ = true;
}

void MenuManager::getLifeByTime() {
    timeLeft_ -= lifeTimeCost_;
    Player().AddHealth(1, true);
}

Routine MenuManager::counter() {
    while (true) {
        CounterLogic();
        co_await Seconds(1);
    }
}

void MenuManager::CounterLogic() {
    if (Player().Lifes() < PublicStates::MaxLifes) {
        // With a cost of 1800, the tick at 1799 brings the label to 00:00; the one after it grants
        // the life and shows 30:00.
        if (timeLeft_ < lifeTimeCost_)
            ++timeLeft_;
        else
            getLifeByTime();
        SetTimeText(SaturatingSubtract(lifeTimeCost_, timeLeft_));
    } else if (Player().UnlimLifeTime() > 0) {
        SetTimeText(Truncate(Player().UnlimLifeTime()));
    } else {
        timerText_->Owner().SetActive(false);
    }
}

// Minutes do not roll over into hours: 3725 seconds show as 62:05.
void MenuManager::SetTimeText(int totalsec) {
    timerText_->SetText(Format("{0:00}:{1:00}", totalsec / 60, totalsec % 60));
}

} // namespace ExampleGame
