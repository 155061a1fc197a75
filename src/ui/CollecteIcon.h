#pragma once

#include "engine/scene/Component.h"

class UILabel;

/// The stars collected toward the prize box, and the box once it can be opened.
class CollecteIcon final : public Component {
public:
    SceneObject* CollecteObj = nullptr;
    UILabel* CollecteText = nullptr;
    /// Where collected stars fly to.
    SceneObject* StarObj = nullptr;

    void CollectObjAnimation();
    void OnClickColloctObj();

    void OnEnable() override { CollectObjAnimation(); }
};
