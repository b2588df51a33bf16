/*
 * Puts the game's name on the title screen, lets it grow in, then animates it and answers taps.
 * addTo picks the variant by language; the screen later calls startIdling once and hands over
 * touches through offer. Both variants share the entrance, in which a part waits at scale 0 and
 * then bounces to full size within a second.
 */
#include "front_end/GameTitle.h"

#include <algorithm>

#include "core/Drawing.h"
#include "core/Sounds.h"
#include "core/Texts.h"

namespace dandrelle {

namespace {

struct TitlePart {
    const char* picture;
    Vec2 at;
    /// When it first grows in.
    float entersAfter;
    /// How long it stays away each time it pops out.
    float absence;
    /// When it grows back after a tap.
    float returnsAfter = 0;
};

constexpr TitlePart kPlate{.picture = "MS_back.png", .at = {250.22F, 690.71F}, .entersAfter = 2, .absence = 0.1F};
// The delays fall by a tenth from word to word, so the third word appears first and the first one
// last, both at the entrance and after a tap.
constexpr std::array<TitlePart, 3> kWords{{
    {.picture = "MS_title_1.png", .at = {85.49F, 966.25F}, .entersAfter = 2.4F, .absence = 0.12F, .returnsAfter = 0.3F},
    {.picture = "MS_title_2.png", .at = {200.3F, 888.38F}, .entersAfter = 2.3F, .absence = 0.13F, .returnsAfter = 0.2F},
    {.picture = "MS_title_3.png",
     .at = {233.25F, 765.58F},
     .entersAfter = 2.2F,
     .absence = 0.14F,
     .returnsAfter = 0.1F},
}};

void growIn(Node& part, float wait) {
    part.setScale(0);
    part.runAction(sequence(delay(wait), easeBounceOut(scaleTo(1, 1))));
}

Ptr<Sprite> addGrowing(Node& parent, std::string_view picture, Vec2 at, float wait, int zOrder = 0) {
    auto part = createSprite(parent, picture, at + Vec2{0, kTallScreenOffset}, zOrder);
    growIn(*part, wait);
    return part;
}

class EnglishTitle : public GameTitle {
public:
    explicit EnglishTitle(Node& screen) {
        const auto layer = screen.addChild(make<Layer>());
        const auto add = [&](const TitlePart& part) {
            return addGrowing(*layer, part.picture, part.at, part.entersAfter);
        };
        plate_ = add(kPlate);
        // The words are stored in table order, so words_[i] belongs to kWords[i]; the loops in
        // startIdling and offer rely on that.
        std::ranges::transform(kWords, words_.begin(), add);
    }

    void startIdling() override {
        // Each loop opens with a 5 second delay. Started one second into the screen, as MainScreen
        // does, it first shrinks a part at 6 seconds, well after the last word has grown in at
        // 3.4.
        plate_->runAction(popOutAndBack(kPlate));
        for (std::size_t i = 0; i < words_.size(); ++i) {
            words_.at(i)->runAction(popOutAndBack(kWords.at(i)));
        }
    }

    void offer(const Touch& touch, Node& busyTimer) override {
        if (!plate_->isHit(touch.location)) return;
        const auto bounceTo = [](float scale) { return easeBounceOut(scaleTo(0.1F, scale)); };
        plate_->runAction(sequence(delay(0.1F), repeat(2, bounceTo(1.1F), bounceTo(1))));
        keepBusy(busyTimer, 3);
        playSound(kTitleVoice);
        for (std::size_t i = 0; i < words_.size(); ++i) {
            growIn(*words_.at(i), kWords.at(i).returnsAfter);
        }
    }

private:
    static ActionPtr popOutAndBack(const TitlePart& part) {
        // One round for the first word lasts 5 + 0.2 + 0.12 + 0.2 = 5.52 seconds, against 5.5 for
        // the plate, so the parts slowly drift out of step.
        return forever(delay(5), scaleTo(0.2F, 0), delay(part.absence), easeBackIn(scaleTo(0.2F, 1)));
    }

    Ptr<Sprite> plate_;
    std::array<Ptr<Sprite>, kWords.size()> words_;
};

class PictureTitle : public GameTitle {
public:
    explicit PictureTitle(Node& screen) : picture_(addGrowing(screen, titlePicture(), {225.26F, 834.47F}, 3, 1)) {}

    void startIdling() override {
        picture_->runAction(forever(delay(0.5F), rotateTo(0.5F, 3), rotateTo(0.5F, -3), swell(0.5F, 1.1F, 1),
                                    jumpBy(1, {0, 0}, 10, 2)));
    }

    void offer(const Touch& touch, Node& /*busyTimer*/) override {
        // Opacity serves as the latch: a tap counts only at kOpaque, which the picture must have
        // again before the next answer.
        if (picture_->opacity() != kOpaque || !picture_->isHit(touch.location)) return;
        latchFor(*picture_, 3.6F);
        picture_->runAction(swell(0.3F, 1.1F, 1));
        playSound(kTitleVoice);
    }

private:
    Ptr<Sprite> picture_;
};

}  // namespace

std::unique_ptr<GameTitle> GameTitle::addTo(Node& screen) {
    if (isEnglish()) return std::make_unique<EnglishTitle>(screen);
    return titlePicture().empty() ? nullptr : std::make_unique<PictureTitle>(screen);
}

}  // namespace dandrelle
