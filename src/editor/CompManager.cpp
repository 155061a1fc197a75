/*
 * Runs the palette's groups and finds entries across all of them. A click goes from CompButton to
 * its group and on to the EditorManager as the new selection; SelectionChanged then comes back to
 * every group, which updates its toggle and shuts its panel. The finders search s_Registry, which
 * groups fill in Awake, so they see only the entries of groups that are already awake.
 */
#include "editor/CompManager.h"

#include "editor/CellLayer.h"
#include "editor/EditorManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"

// Takes the first match in the order of registration, skipping entries of other classes by the
// cast.
template <class T, class Test>
T* CompManager::Find(Test test) {
    for (Comp* entry : s_Registry) {
        if (T* found = dynamic_cast<T*>(entry); found && test(*found)) return found;
    }
    return nullptr;
}

ItemComp* CompManager::GetItemComp(ItemType type, ColorType color) {
    return Find<ItemComp>(
        [=](auto& entry) { return entry.m_ItemType == type && entry.m_ColorType == color; });
}

PanelComp* CompManager::GetPanelComp(PanelType type, int def) {
    return Find<PanelComp>([=](auto& entry) { return entry.m_PanelType == type && entry.Defence == def; });
}

DropComp* CompManager::GetDropComp(DROP_DIR direction) {
    return Find<DropComp>([=](auto& entry) { return entry.m_DropDir == direction; });
}

EtcComp* CompManager::GetEtcComp(EtcType type) {
    return Find<EtcComp>([=](auto& entry) { return entry.m_EtcType == type; });
}

const Comp* CompManager::GetLook(ItemType type, ColorType color) {
    const Comp* own = GetItemComp(type, color);
    return own ? own : Find<ItemComp>([=](auto& entry) { return entry.m_ItemType == type; });
}

const Comp* CompManager::GetLook(PanelType type, int def) {
    const Comp* own = GetPanelComp(type, def);
    // If the palette has this type only with a Defence of 1 and 2, a stored 3 is pictured by
    // whichever of those was registered first.
    return own ? own : Find<PanelComp>([=](auto& entry) { return entry.m_PanelType == type; });
}

void CompManager::Awake() {
    m_Entries = m_Extension->GetComponentsInChildren<Comp>();
    s_Registry.insert(s_Registry.end(), m_Entries.begin(), m_Entries.end());
    AtDestruction(Destory_Comp);
    // A group needs at least one entry, as the first is taken without a check both here and in
    // HasVariants.
    SetShowComp(m_Entries.front());
    SetShowExtension(false);

    Object()->GetComponentInParent<EditorManager>()->SelectionChanged.Subscribe(this, [this](Comp* selected) {
        // At most the group that shows the selected entry lights its toggle; a selection of null
        // lights none, since ShowComp is already set.
        m_Toggle->SetActive(selected == ShowComp);
        SetShowExtension(false);
    });
}

bool CompManager::HasVariants() const {
    const std::vector<Comp*> entries = m_Extension->GetComponentsInChildren<Comp>();
    // The other quarters of a cake or a jewel tree are only ever placed with the first.
    const auto* panel = dynamic_cast<const PanelComp*>(entries.front());
    return entries.size() > 1 && !(panel && StartsBlockOfFour(panel->m_PanelType));
}

void CompManager::EventPointerClick(const PointerEvent& event, Comp* entry) {
    if (event.clicks != 1) return;
    if (event.button == PointerButton::Left) {
        // ShowComp has to change before the selection does, because the SelectionChanged handler
        // compares the two to decide whether the toggle lights up. A click on the toggle has no
        // entry and selects what it already shows.
        if (entry) SetShowComp(entry);
        EditorManager::Instance->SetSelectComp(ShowComp);
    } else if (HasVariants()) {
        // Read before the loop, which changes the state it depends on. Opening this panel shuts
        // those of all other groups, and if it was open, every panel is shut.
        const bool opens = !m_Extension->IsActive();
        for (CompManager* group : EditorManager::Instance->Object()->GetComponentsInChildren<CompManager>())
            group->SetShowExtension(opens && group == this);
    }
}

void CompManager::SetShowComp(Comp* entry) {
    ShowComp = entry;
    m_ToggleImage->m_Sprite = entry->m_Image->m_Sprite;
    m_ToggleImage->m_Color = entry->m_Image->m_Color;
    m_ToggleBadge->SetText(entry->m_Badge);
}

void CompManager::SetShowExtension(bool show) {
    m_Extension->SetActive(show);
}

void CompButton::OnClick(const PointerEvent& event) {
    // The toggle has no Comp of its own, and the null found there tells the group that it was the
    // toggle that was clicked.
    Object()->GetComponentInParent<CompManager>()->EventPointerClick(event, Object()->GetComponent<Comp>());
}
