/*
 * Starts a timer when the scene's component starts, and loads the scene it was given by name when
 * that runs out.
 */
#pragma once

#include <string>

#include "engine/scene/Engine.h"

/// Ends the logo scene after its time.
class Splash final : public Component {
public:
    static constexpr float kShowTime = 2.5f;

    explicit Splash(std::string nextScene) : m_NextScene(std::move(nextScene)) {}

    void Start() override {
        Invoke(kShowTime, [this] { Engine::Current().LoadScene(m_NextScene); });
    }

private:
    std::string m_NextScene;
};
