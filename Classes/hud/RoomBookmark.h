#pragma once

#include <functional>
#include <vector>

namespace dandrelle {

/// The shared state as a room leaves it for a replay of the tutorials, which change it for their own scenes.
class RoomBookmark {
public:
    /// Notes the state as it is now.
    RoomBookmark();
    void restore() const;

private:
    template <class... T>
    void note(T&... globals);

    std::vector<std::function<void()>> restorers_;
};

}  // namespace dandrelle
