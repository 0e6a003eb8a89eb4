#pragma once
// A table-less scene with the pop-up manager, its window templates and a
// settings record: enough to open, slide and close every window.

#include "platform/AssetStore.h"
#include "platform/scene/Node.h"
#include "platform/world/Scene.h"
#include "screens/PopUpManager.h"
#include "screens/WindowTemplates.h"
#include "storage/GameSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

class PopUpFixture : public ::testing::Test {
protected:
    PopUpFixture() : scene(1080, 2340) {
        if (!screens::WindowSettings::HasInstance())
            screens::WindowSettings::Load(
                platform::AssetStore(std::filesystem::path(SOLITAIRE_SOURCE_DIR) / "assets"));
        holder = scene.Root().CreateChild("PopUpWindow");
        holder->SetAnchors({0, 0}, {1, 1});
        holder->SetSizeDelta({0, 0});
        popups = std::make_unique<screens::PopUpManager>(scene, *holder);
        screens::RegisterWindowTemplates(scene.Templates(), popups->settings);
        popups->context.settings = &settings;
    }
    ~PopUpFixture() override { popups.reset(); }

    /// Steps whole frames of 1/60 s for at least this long.
    void Step(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60)
            scene.Step(1.0 / 60);
    }
    /// Names of the stacked windows, bottom first.
    std::vector<std::string> Stack() const {
        std::vector<std::string> out;
        for (const auto& d : popups->Animator().window)
            out.push_back(d.Obj() ? d.Obj()->Name() : "<gone>");
        return out;
    }

    platform::Scene scene;
    platform::Node* holder = nullptr;
    storage::GameSettings settings;
    std::unique_ptr<screens::PopUpManager> popups;
};
