#pragma once

#include <vector>

#include "editor/Comp.h"

class UILabel;

/// One group of the palette: a toggle that shows one of the group's entries, and a panel with all of them.
/// Its statics find an entry among those of every group.
class CompManager final : public Component {
public:
    /// The panel of variants. The entries are the Comps under it.
    SceneObject* m_Extension = nullptr;
    /// Shown while the selected entry is this group's.
    SceneObject* m_Toggle = nullptr;
    UISprite* m_ToggleImage = nullptr;
    UILabel* m_ToggleBadge = nullptr;
    Comp* ShowComp = nullptr;

    // Each is null when the palette has no such entry.
    static ItemComp* GetItemComp(ItemType type, ColorType color);
    static PanelComp* GetPanelComp(PanelType type, int def);
    static DropComp* GetDropComp(DROP_DIR direction);
    static EtcComp* GetEtcComp(EtcType type);

    /// The entry that pictures a stored piece or layer: its own, or else the first of its kind, or null.
    static const Comp* GetLook(ItemType type, ColorType color);
    static const Comp* GetLook(PanelType type, int def);

    /// Whether a right click opens the panel of variants.
    bool HasVariants() const;
    /// A click on one of the entries, or with null on the toggle.
    void EventPointerClick(const PointerEvent& event, Comp* entry);

    void Awake() override;

private:
    static void Destory_Comp() { s_Registry.clear(); }
    template <class T, class Test>
    static T* Find(Test test);

    void SetShowComp(Comp* entry);
    void SetShowExtension(bool show);

    static inline std::vector<Comp*> s_Registry;
    std::vector<Comp*> m_Entries;
};

/// Passes the clicks on a toggle or an entry to its group.
class CompButton final : public Component {
public:
    void OnClick(const PointerEvent& event) override;
};
