/*
 * Supplies the sprites, pictures, animations and masks from which board templates are assembled.
 * The lookups all go to the "Board" atlas, and the Add functions hang a new component on a given
 * object and return it for further setup.
 */
#include "scenes/BoardKit.h"

#include <fmt/format.h>

#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/SpriteAnimation.h"
#include "pieces/UIMask.h"

namespace BoardKit {

const Sprite* Art(std::string_view name) {
    return FindSprite("Board", name);
}

SpriteList Frames(std::string_view name) {
    return FindFrames("Board", name);
}

SpriteList Numbered(std::string_view name, int count) {
    SpriteList sprites;
    // Counts from 1 and pads to two digits: "belt" with a count of 2 gives belt_01 and belt_02.
    for (int number = 1; number <= count; ++number)
        sprites.push_back(Art(fmt::format("{}_{:02}", name, number)));
    return sprites;
}

SpriteRenderer* AddPicture(SceneObject& parent, const Sprite* sprite, Vec3 position) {
    return parent.CreateChild("Picture", position)->AddComponent<SpriteRenderer>(sprite);
}

SpriteAnimation* AddAnimation(SpriteRenderer& picture, float framesPerSecond) {
    auto* animation = picture.Object()->AddComponent<SpriteAnimation>();
    animation->m_FramesPerSecond = framesPerSecond;
    animation->m_Loop = false;
    animation->Pause();
    return animation;
}

UIMask* AddMask(SceneObject& parent, float depth, Vec3 position) {
    SceneObject* object = parent.CreateChild("Mask", position);
    // Drawn after the floor and underlay, which it therefore spares, and before the pieces at 0.
    object->AddComponent<MeshRenderer>()->m_SortingOrder = kMaskOrder;
    auto* mask = object->AddComponent<UIMask>();
    mask->size = Vec2(kCell);
    mask->depth = depth;
    mask->createBoxCollider = false;
    return mask;
}

}  // namespace BoardKit
