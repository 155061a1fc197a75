/*
 * Keeps two sources of panels built from one list: inactive specimens, made once in Awake for
 * looking up, and pooled copies, handed out by CreatePanel for play.
 */
#include "pieces/PanelManager.h"

#include "frame/ObjectPool.h"
#include "pieces/Panel.h"

void PanelManager::Awake() {
    Publish(Instance);
    for (const PanelObj& entry : List_Panel) {
        // CreatePanel stops at the first entry too, so specimen and pooled panel come from the
        // same template.
        if (Dic_PanelInfo.contains(entry.m_PanelType)) continue;
        Panel* specimen = Object()->Instantiate(*entry.m_PanelObj, false)->GetComponent<Panel>();
        // Init isn't run on a specimen, so its kind has to be set here.
        specimen->m_PanelType = entry.m_PanelType;
        Dic_PanelInfo[entry.m_PanelType] = specimen;
    }
}

SceneObject* PanelManager::CreatePanel(PanelType type, SceneObject* parentBoard) {
    for (const PanelObj& entry : List_Panel) {
        if (entry.m_PanelType == type) return ObjectPool::instance->GetObject(entry.m_PanelObj, parentBoard);
    }
    return nullptr;
}

Panel* PanelManager::GetPanelInfo(PanelType type) const {
    const auto found = Dic_PanelInfo.find(type);
    return found == Dic_PanelInfo.end() ? nullptr : found->second;
}
