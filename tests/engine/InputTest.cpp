#include "engine/graphics/Label.h"
#include "engine/input/EditBox.h"
#include "engine/input/Menu.h"
#include "tests/engine/SteppedScene.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = InputEvent::Kind;

class InputTest : public SteppedScene {
protected:
    Ptr<TouchListener> listen(Node& node, const std::string& name, bool claims = true) {
        const auto began = [this, name, claims](const Touch&) {
            note(name + " began");
            return claims;
        };
        const auto moved = [this, name](const Touch& touch) {
            note(name + " moved to " + std::to_string(static_cast<int>(touch.location.x)));
        };
        return dispatcher().listen(node, {began, moved, [this, name](const Touch&) { note(name + " ended"); }});
    }

    void deliver(Kind kind, Vec2 location = {}) {
        dispatcher().post({kind, location});
        step();
    }

    void type(const std::string& text) {
        dispatcher().post({.kind = Kind::Text, .text = text});
        step();
    }
};

TEST_F(InputTest, ATouchGoesFromTheTopDownUntilItIsSwallowed) {
    listen(*addNode(0), "bottom");
    const auto hidden = addNode(1);
    hidden->setVisible(false);
    listen(*hidden, "hidden")->swallows = true;
    listen(*addNode(3), "declines", false)->swallows = true;
    listen(*addNode(2), "claims");
    listen(*addNode(4), "disabled")->enabled = false;
    const auto paused = addNode(4);
    listen(*paused, "paused");
    paused->pause();

    deliver(Kind::Press);
    deliver(Kind::Release);
    EXPECT_THAT(diary_, ElementsAre("declines began@1", "claims began@1", "hidden began@1", "claims ended@2",
                                    "hidden ended@2"));
}

TEST_F(InputTest, OneFingerCountsAndOneMoveArrivesPerStep) {
    listen(*scene_, "it");
    for (const InputEvent& event : std::vector<InputEvent>{{Kind::Press},
                                                           {Kind::Press},
                                                           {Kind::Move, {1, 0}},
                                                           {Kind::Move, {2, 0}},
                                                           {Kind::Release},
                                                           {Kind::Press},
                                                           {Kind::Move, {3, 0}}}) {
        dispatcher().post(event);
    }
    step(2);
    EXPECT_THAT(diary_, ElementsAre("it began@1", "it moved to 2@1", "it ended@1", "it began@1", "it moved to 3@2"));
}

TEST_F(InputTest, ATouchThatEndsWhileTheDispatcherIsOffIsForgotten) {
    listen(*scene_, "it");
    dispatcher().listen(*scene_, KeyListener{[this](KeyCode) { note("key"); }});
    deliver(Kind::Press);
    dispatcher().setEnabled(false);
    for (const Kind kind : {Kind::Move, Kind::Back, Kind::Release, Kind::Press}) {
        deliver(kind);
    }
    dispatcher().setEnabled(true);
    for (const Kind kind : {Kind::Move, Kind::Release, Kind::Back, Kind::Press}) {
        deliver(kind);
    }
    EXPECT_THAT(diary_, ElementsAre("it began@1", "key@8", "it began@9"));
}

TEST_F(InputTest, ATransitionTakesNoInputAndLeavesTheSwitchAlone) {
    const auto incoming = make<Scene>();
    listen(*scene_, "out");
    listen(*incoming, "in");
    director().replaceScene(make<Transition>(1, incoming));
    step();
    deliver(Kind::Press);
    EXPECT_THAT(diary_, IsEmpty());
    EXPECT_TRUE(dispatcher().isEnabled());
}

TEST_F(InputTest, AListenerMayRemoveItselfAndOthersAndAddNewOnes) {
    listen(*addNode(0), "swallowed");
    const auto victim = addNode(1);
    listen(*victim, "victim");
    const auto actor = addNode(2);
    const auto began = [&, name = std::string(100, 'x')](const Touch&) {
        actor->removeFromParent();
        victim->removeFromParent();
        listen(*addNode(3), "new");
        return !name.empty();
    };
    dispatcher().listen(*actor, {.began = began, .swallows = true});
    deliver(Kind::Press);
    deliver(Kind::Release);
    EXPECT_THAT(diary_, IsEmpty());
}

TEST_F(InputTest, AMenuSwallowsATouchOnItsItemAndFiresOnReleaseInside) {
    listen(*addNode(), "below", false);
    const auto menu = scene_->addChild(make<Menu>());
    menu->setPosition({400, 300});
    menu->addChild(make<MenuItem>("PopUp_Close.png", "", [this](MenuItem&) { note("chosen"); }))->setSize({100, 100});
    const Vec2 inside{440, 340};
    const Vec2 outside{460, 300};

    for (const auto& [from, to] : {std::pair{inside, inside}, {inside, outside}, {outside, inside}}) {
        deliver(Kind::Press, from);
        deliver(Kind::Release, to);
    }
    menu->setVisible(false);
    deliver(Kind::Press, inside);
    deliver(Kind::Release, inside);
    EXPECT_THAT(diary_, ElementsAre("chosen@2", "below began@5", "below began@7"));
}

TEST_F(InputTest, AnEditBoxCountsCharactersAndTellsTheEndOnce) {
    struct Delegate : EditBoxDelegate {
        void editBoxEditingDidEnd(EditBox& box) override { names.push_back(box.text()); }
        std::vector<std::string> names;
    } delegate;
    const auto box = scene_->addChild(make<EditBox>(Size{100, 80}, "EditName.png"));
    box->setDelegate(&delegate);
    box->setMaxLength(8);
    box->setPlaceholder("Name");
    const auto label = std::dynamic_pointer_cast<Label>(box->children().back());
    EXPECT_EQ(label->text(), "Name");

    type("closed");
    box->openKeyboard();
    dispatcher().setEnabled(false);
    type("Жу\n小😀");
    deliver(Kind::Backspace);
    type("WWWWWWWWWW");
    EXPECT_LE(label->boundingBox().width, 100);
    EXPECT_THAT(label->boundingBox().centre(), IsAt(50, 40));
    deliver(Kind::Enter);
    deliver(Kind::Enter);
    box->closeKeyboard();
    EXPECT_THAT(delegate.names, ElementsAre("Жу小WWWWW"));

    box->openKeyboard();
    box->removeFromParent();
    EXPECT_EQ(dispatcher().editedBox(), nullptr);
    EXPECT_EQ(delegate.names.size(), 1u);
}

}  // namespace
}  // namespace engine
