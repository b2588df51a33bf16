#pragma once

#include "core/Common.h"

namespace dandrelle {

/// Gives a layer class its `create` and `createScene`.
template <class Self>
class Creatable {
public:
    /// A new layer whose set-up has run.
    static Ptr<Self> create() { return make<Self>(); }

    /// A new scene that holds a new layer.
    static Ptr<Scene> createScene() {
        auto scene = make<Scene>();
        if (auto layer = create()) scene->addChild(std::move(layer));
        return scene;
    }
};

}  // namespace dandrelle
