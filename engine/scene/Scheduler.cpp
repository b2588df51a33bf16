/*
 * Carries out one step of fixed length for the given scenes. It first gathers the work of all
 * their nodes, sorts it by turn, and then runs actions, updates and timers, in that order. The
 * gathered entries share ownership of their nodes, so a callback may remove a node that is still
 * to be served. For the same reason each piece of work is checked again just before it runs.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {

/// Actions that keep starting each other without taking time carry on in the next step, rather than hang this one.
constexpr int kMaxChainedActions = 256;

}  // namespace

std::uint64_t nextTurn() {
    // The first turn is 1, which leaves 0 free to mean no update in `updateTurn_` and nothing
    // served in `stepActions`.
    static std::uint64_t turn = 0;
    return ++turn;
}

void Scheduler::step(std::initializer_list<Node*> scenes) {
    const std::uint64_t stepBegan = nextTurn();
    for (Node* scene : scenes) {
        gather(*scene);
    }
    std::ranges::sort(acting_, {}, &NodeTurn::turn);
    std::ranges::sort(updating_, {}, &NodeTurn::turn);
    std::ranges::sort(timing_, {}, &TimerTurn::turn);

    for (const NodeTurn& entry : acting_) {
        stepActions(*entry.node, stepBegan);
    }
    for (const auto& [turn, node] : updating_) {
        if (node->isActive() && node->updateTurn_ != 0) node->update(kStepSeconds);
    }
    for (const TimerTurn& entry : timing_) {
        stepTimer(*entry.node, *entry.timer);
    }
    acting_.clear();
    updating_.clear();
    timing_.clear();
}

void Scheduler::gather(Node& node) {
    // New actions go to the back, so the front one is the oldest, and its turn places the node
    // among the others.
    if (node.isBusy()) acting_.push_back({node.actions_.front()->turn, node.shared_from_this()});
    if (node.updateTurn_ != 0) updating_.push_back({node.updateTurn_, node.shared_from_this()});
    for (const auto& timer : node.timers_) {
        timing_.push_back({timer->turn, node.shared_from_this(), timer});
    }
    for (const auto& child : node.children_) {
        gather(*child);
    }
}

void Scheduler::stepActions(Node& node, std::uint64_t stepBegan) {
    // Two marks sort the actions by age. With `stepBegan` 40 and `nodeBegan` 45, an action of turn
    // 12 moves on one step, one of turn 43, added by another node's work, waits for the next step,
    // and one of turn 47 starts now.
    const std::uint64_t nodeBegan = nextTurn();
    std::uint64_t served = 0;
    int chained = 0;
    // Any action may change the list, so the next one is looked up by its turn.
    while (node.isActive() && chained < kMaxChainedActions) {
        const auto next = std::ranges::upper_bound(node.actions_, served, {}, &Node::RunningAction::turn);
        if (next == node.actions_.end()) return;
        // This copy keeps the entry alive if its own callbacks take it off the list.
        const Ptr<Node::RunningAction> running = *next;
        served = running->turn;
        if (served < stepBegan) {
            ++running->steps;
            advance(node, *running);
        } else if (served > nodeBegan) {
            // Added by one of the node's own actions: it starts now, at its time 0.
            ++chained;
            advance(node, *running);
        }
    }
}

void Scheduler::advance(Node& node, Node::RunningAction& running) {
    Action& action = *running.action;
    if (!action.isRunning()) action.startWithTarget(node);
    if (running.ended) return;
    // Time is worked out from the step count, so rounding errors do not add up.
    const bool done = action.advanceTo(static_cast<double>(running.steps) / kStepsPerSecond);
    if (!done || running.ended) return;
    // Taken off before `stop`, so that code run from there no longer finds it on the node.
    std::erase_if(node.actions_, [&](const auto& other) { return other.get() == &running; });
    action.stop();
}

void Scheduler::stepTimer(Node& node, Node::Timer& timer) {
    // The count comes last in the condition, so a paused node's timers keep their count. An
    // interval of 3 fires on the third active step.
    if (timer.ended || !node.isActive() || ++timer.steps < timer.interval) return;
    timer.steps = 0;
    // Removed before the call, so that the callback can schedule itself again; `addTimer` would
    // ignore it while it is pending.
    if (!timer.repeats) node.removeTimer(timer.call);
    (node.*timer.call)();
}

}  // namespace engine
