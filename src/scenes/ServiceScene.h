#pragma once

class SceneObject;
struct ServiceClients;

/// Adds the advertising, game-services and analytics managers. The clients must outlive the scene.
void BuildServices(SceneObject& managers, const ServiceClients& clients);
