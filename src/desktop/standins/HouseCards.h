#pragma once

/// What stands in for advertisements: cards that say what they are.

#include "services/ServiceClients.h"

class SceneObject;

namespace HouseCards {

/// In interface units.
float BannerHeight(AdFormat format);
void BuildBanner(SceneObject& root, AdFormat format);
/// A video can be closed at any time, and earns its reward when its countdown ends; an interstitial can be
/// closed once its countdown has ended.
void BuildFullScreen(SceneObject& root, AdFormat format, std::function<void()> onReward,
                     std::function<void()> onClose);

}  // namespace HouseCards
