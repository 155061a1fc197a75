#pragma once

#include <map>
#include <vector>

#include "data/GameTypes.h"
#include "engine/scene/SceneObject.h"

class Panel;

struct PanelObj {
    PanelType m_PanelType = PanelType::Default_Full;
    TemplatePtr m_PanelObj;
};

/// Makes panels from their templates, and tells what a kind allows without placing one.
class PanelManager final : public Component {
public:
    static inline PanelManager* Instance = nullptr;

    /// Of two entries of one kind the first counts.
    std::vector<PanelObj> List_Panel;
    /// An inactive specimen of each kind.
    std::map<PanelType, Panel*> Dic_PanelInfo;

    /// A pooled panel for the caller to place and Init; null for a kind without a template.
    SceneObject* CreatePanel(PanelType type, SceneObject* parentBoard);
    Panel* GetPanelInfo(PanelType type) const;

    void Awake() override;
};
