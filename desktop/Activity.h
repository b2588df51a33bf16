#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/JavaBridge.h"

namespace dandrelle::desktop {

/// Stands in for the phone's activity. It copies a shared or saved picture into the pictures folder, and ends the
/// game when the title screen hands it the back key. Advertising, promotion and analytics calls are only logged.
class Activity : public engine::JavaBridge {
public:
    explicit Activity(std::filesystem::path picturesFolder);

    bool callStatic(const engine::JavaMethod& method, const std::vector<engine::JavaArgument>& arguments) override;
    bool callOnResult(const engine::JavaMethod& getter, const std::string& instanceMethod) override;

private:
    void keepPicture(const std::string& name) const;

    std::filesystem::path picturesFolder_;
};

}  // namespace dandrelle::desktop
