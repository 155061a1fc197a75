#pragma once

#include "engine/scene/Component.h"

class Painter;

/// Something that is drawn while it is live. Within a camera the order is: panel depth, sorting order, depth
/// from far to near, and last the order of the hierarchy. Each change of texture along that order costs a
/// draw call.
class Renderer : public Component {
public:
    Color m_Color = kWhite;
    /// Interface code calls this a widget's depth.
    int m_SortingOrder = 0;
    bool m_Additive = false;

    virtual void Draw(Painter& painter) const = 0;

    void Awake() override;
};
