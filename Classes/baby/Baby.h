#pragma once

#include "core/Skeletons.h"

namespace dandrelle {

/// One value for each growth stage.
template <class T>
struct ByStage {
    T newborn;
    T toddler;
    T girl;

    constexpr const T& operator[](Stage stage) const {
        if (stage == Stage::Newborn) return newborn;
        return stage == Stage::Toddler ? toddler : girl;
    }
};

/// Where a screen shows her.
struct BabyPlace {
    Vec2 at;
    float scale;
    int z;
};

inline constexpr std::string_view kIdle = "1_Phase_Idle";
inline constexpr std::string_view kIdleBlink = "1_Phase_Idle_Eb";
inline constexpr std::string_view kContent = "1_Phase_Happy_2";
inline constexpr std::string_view kSleeping = "2_Phase_Sleeping_Continue";

/// The baby at one growth stage. She starts clean, still, and in her default clothes.
class Baby : public Skeleton {
public:
    explicit Baby(Stage stage);
    static Ptr<Baby> addTo(Node& screen, Stage stage, const BabyPlace& place);

    Stage stage() const { return stage_; }

    /// Plays an animation once, in place of all that is running or queued. Returns its length.
    float play(std::string_view animation);
    void loop(std::string_view animation);
    bool isPlaying(std::string_view animation) const;

    /// The smudges on her body, hands and face.
    void setDirty(bool dirty);

private:
    void hideExtras();

    Stage stage_;
};

}  // namespace dandrelle
