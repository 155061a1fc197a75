/*
 * Registers each renderer with its object on waking, where SceneDrawer finds it.
 */
#include "engine/draw/Renderer.h"

#include "engine/scene/SceneObject.h"

void Renderer::Awake() {
    Object()->GetRoles().renderers.push_back(this);
}
