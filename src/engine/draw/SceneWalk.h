#pragma once

#include <optional>

#include "engine/draw/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/UIPanel.h"

/// What an object inherits from those above it, for drawing and picking alike.
struct Placement {
    Affine toWorld;
    const Camera* camera = nullptr;
    /// Counts the cameras in hierarchy order.
    int cameraIndex = 0;
    int panelDepth = 0;
    float alpha = 1;
    /// In world units.
    std::optional<Rect> clip;
};

/// Calls `visit(object, placement)` for every active object under a camera, parents first.
template <class Visit>
class SceneWalk {
public:
    explicit SceneWalk(Visit visit) : m_Visit(visit) {}

    void Run(SceneObject& object, const Placement& parent = {}) {
        Placement placement = parent;
        placement.toWorld = parent.toWorld * object.LocalTransform();
        if (placement.toWorld.IsCollapsed()) return;

        const SceneObject::Roles& roles = object.GetRoles();
        if (roles.camera) {
            placement.camera = roles.camera;
            placement.cameraIndex = ++m_Cameras;
        }
        if (roles.panel) Enter(*roles.panel, placement);

        if (placement.camera) m_Visit(object, placement);
        for (SceneObject* child : object.Children()) {
            if (child->IsActive()) Run(*child, placement);
        }
    }

private:
    static void Enter(const UIPanel& panel, Placement& placement) {
        placement.panelDepth = panel.m_Depth;
        placement.alpha *= panel.m_Alpha;
        if (!panel.m_Clip) return;

        const Vec2 a = placement.toWorld.Apply(panel.m_Clip->min);
        const Vec2 b = placement.toWorld.Apply(panel.m_Clip->max);
        const Rect clip{glm::min(a, b), glm::max(a, b)};
        placement.clip = placement.clip ? placement.clip->Intersection(clip) : clip;
    }

    Visit m_Visit;
    int m_Cameras = 0;
};
