#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Grows with every call, so that what was started first can be served first.
std::uint64_t nextTurn();

struct Node::RunningAction {
    ActionPtr action;
    std::uint64_t turn = nextTurn();
    int steps = 0;
    bool ended = false;
};

struct Node::Timer {
    TimerCall call;
    int interval;
    bool repeats;
    std::uint64_t turn = nextTurn();
    int steps = 0;
    bool ended = false;
};

/// Runs the actions, per-frame updates and timers of one step.
///
/// Nodes own their work, and each step gathers it afresh from the running scenes. So nothing is ever registered,
/// and callbacks may change the tree as they like.
class Scheduler {
public:
    void step(std::initializer_list<Node*> scenes);

private:
    struct NodeTurn {
        std::uint64_t turn;
        Ptr<Node> node;
    };
    struct TimerTurn {
        std::uint64_t turn;
        Ptr<Node> node;
        Ptr<Node::Timer> timer;
    };

    void gather(Node& node);
    static void stepActions(Node& node, std::uint64_t stepBegan);
    static void advance(Node& node, Node::RunningAction& running);
    static void stepTimer(Node& node, Node::Timer& timer);

    std::vector<NodeTurn> acting_;
    std::vector<NodeTurn> updating_;
    std::vector<TimerTurn> timing_;
};

/// Keeps a removed node alive while the callbacks of this step may still be inside it.
void releaseAfterStep(Ptr<Node> node);

}  // namespace engine
