#pragma once

#include "engine/scene/Component.h"

enum class LoadingType { Circle, Icon };

/// The overlay with a spinner that covers the screen while a service is at work.
class Loading final : public Component {
public:
    static inline Loading* Instance = nullptr;

    SceneObject* root = nullptr;
    SceneObject* loading1 = nullptr;
    bool m_isShow = false;

    void SetShow(bool show, LoadingType type = LoadingType::Circle);

    void Awake() override { Publish(Instance); }
    void Start() override { SetShow(m_isShow); }
};
