/*
 * Gives panels their shared behaviour: a reset on each reuse, a picture chosen by number, a scale
 * pulse, score and goal reports, and the press that spends a booster. Most of it works through the
 * sprite renderer found in Awake, so Awake has to run before Init. The picture sits on a child
 * object with a scale of its own, apart from the panel's.
 */
#include "pieces/Panel.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/Tween.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "ui/UI_ThreeMatch.h"

namespace {

constexpr float kSwellTime = 0.3f, kPulseHold = 0.2f;

struct PanelGoal {
    PanelType panel;
    MissionType type;
    MissionKind kind;
};

// MissionApply reports once for each row that names its kind; a kind without a row reports
// nothing.
constexpr PanelGoal kPanelGoals[] = {
    {PanelType::Bread_Block, MissionType::OrderN, MissionKind::Bread},
    {PanelType::Lolly_Cage, MissionType::OrderN, MissionKind::LollyCage},
    {PanelType::Ice_Cage, MissionType::OrderN, MissionKind::IceCage},
    {PanelType::Bottle_Cage, MissionType::OrderN, MissionKind::Bottle},
    {PanelType::S_Tree, MissionType::OrderN, MissionKind::S_Tree},
    {PanelType::Cracker, MissionType::OrderN, MissionKind::Cracker},
    {PanelType::Wafer_floor, MissionType::Wafer, MissionKind::Wafer},
    {PanelType::IceCream_Block, MissionType::IceCream, MissionKind::IceCream},
    {PanelType::Jam, MissionType::Jam, MissionKind::Jam},
};

}  // namespace

void Panel::Awake() {
    m_SpriteRender = Object()->GetComponentInChildren<SpriteRenderer>();
}

void Panel::Init(Board* board, PanelType type, int def, int val, const std::string& /*addInfo*/) {
    m_Board = board;
    m_PanelType = type;
    Defence = def;
    Value = val;

    SetVisible(true);
    // A pulse that was cut short leaves its object between two sizes, so both scales start again
    // at 1.
    Object()->SetLocalScale(1);
    if (m_SpriteRender) m_SpriteRender->Object()->SetLocalScale(1);
    // The nearest picture there is, so that it never shows what its last use left.
    SetSprite(std::max(1, std::min(def, static_cast<int>(List_Sprite.size()))));
}

void Panel::SetSprite(int def) {
    // The range is tested before the renderer is touched, so a panel without sprites gets by
    // without a renderer.
    if (def > 0 && def <= std::ssize(List_Sprite)) m_SpriteRender->m_Sprite = List_Sprite[def - 1];
}

void Panel::SetVisible(bool visible) {
    if (m_SpriteRender) m_SpriteRender->Object()->SetActive(visible);
}

ColorType Panel::ShowColor(int def) {
    // The colour's number doubles as the sprite number, so List_Sprite has to follow the order of
    // ColorType. Defence keeps its old value, so the caller must use the returned colour to learn
    // what was drawn.
    ColorType color = static_cast<ColorType>(def);
    if (color == ColorType::Rnd) color = MatchManager::Instance->GetRandomColor();
    SetSprite(static_cast<int>(color));
    return color;
}

void Panel::MissionApply() {
    for (const PanelGoal& goal : kPanelGoals) {
        if (goal.panel == m_PanelType) MissionManager::Instance->MissionApply(Object(), goal.type, goal.kind);
    }
}

void Panel::AddScore(ColorType color) {
    MatchManager::Instance->ScoreTextShow(DestoryScore, m_Board, color);
}

void Panel::PlaySpriteTweenScale(float size) {
    Pulse(m_SpriteRender->Object(), size, kPulseHold, kSwellTime);
}

void Panel::Pulse(SceneObject* object, float size, float holdSeconds, float backSeconds) {
    // A pulse still running would fight the new one over the scale, and its half-way size would
    // become the new start.
    object->KillTweens();
    object->SetLocalScale(1);
    Tween::Sequence(object)
        .Append(Tween::Scale(object, size, kSwellTime).SetEase(Ease::OutBack))
        .AppendInterval(holdSeconds)
        .Append(Tween::Scale(object, 1, backSeconds).SetEase(Ease::InBack));
}

void Panel::OnPress(const PointerEvent&) {
    const MatchManager* match = MatchManager::Instance;
    if (match->AcceptsInput() && match->m_TouchState == TouchState::CashItemUse) {
        UI_ThreeMatch::Instance->CashItemUse(m_Board);
    }
}
