#include "pieces/ItemDrop.h"

#include "engine/scene/Time.h"
#include "frame/SoundManager.h"
#include "match/Board.h"
#include "pieces/Item.h"
#include "pieces/ItemManager.h"

namespace {

/// A piece this far from where it is going has missed it.
constexpr float kAstray = 10;
/// A piece that leaves through a warp is out of sight this near the end of its path.
constexpr float kOutOfSight = 0.2f;
constexpr float kLandingVolume = 0.5f, kLandingPitch = 3;

}  // namespace

void ItemDrop::Init() {
    *this = {};
    E_Speed = ItemManager::Instance->ExistStartSpeed;
}

bool ItemDrop::Arrive(DROP_DIR drop_Dir, Vec3 position, Vec3 des) {
    switch (drop_Dir) {
        case DROP_DIR::U: return position.y <= des.y;
        case DROP_DIR::D: return position.y >= des.y;
        case DROP_DIR::L: return position.x >= des.x;
        case DROP_DIR::R: return position.x <= des.x;
        default: return false;
    }
}

void ItemDrop::Accelerate() {
    const ItemManager& settings = *ItemManager::Instance;
    if (CreateDrop || FirstBoardDrop) {
        Accel += CreateDrop ? settings.CreateAccel : settings.ExistAccel;
        E_Speed += Accel;
    } else {
        E_Speed += settings.ExistAccel;
    }
    E_Speed = std::min(E_Speed, settings.MaxSpeed);
}

Routine ItemDrop::Co_ItemDrop(Item* item, Vec3 des, bool Create, Board* bd, Action onComplete,
                              DROP_DIR drop_Dir) {
    SceneObject* object = item->Object();
    if (Create) CreateDrop = true;
    // A jelly monster lifted by its launch comes back to the field's plane as it starts to fall: in transit
    // it must lie behind the masks of warps and holes, as every piece does.
    if (item->m_ItemType == ItemType::JellyMon) object->SetPosition(Vec3(Vec2(object->Position()), des.z));
    const Vec3 path = des - object->Position();

    while (true) {
        Accelerate();
        const Vec3 position = object->Position() + path * (Time::DeltaTime() * E_Speed);
        object->SetPosition(position);
        const float distance = glm::distance(position, des);
        if (Arrive(drop_Dir, position, des) || distance > kAstray || (!bd && distance <= kOutOfSight)) break;
        co_await NextFrame();
    }

    if (item->m_ItemType == ItemType::Rainbow) des.z = object->Position().z;
    object->SetPosition(des);
    Land(bd);
    if (onComplete) onComplete();
}

void ItemDrop::Land(Board* bd) {
    if (!bd) return Init();
    if (bd->CheckLastDrop()) {
        PlaySound("drop", kLandingVolume, kLandingPitch);
        return Init();
    }

    FirstBoardDrop = false;
    if (!CreateDrop) return;
    for (const Board* next : bd->GravityReference()) {
        if (next && next->m_item) return Init();
    }
}
