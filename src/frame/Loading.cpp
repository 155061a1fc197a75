/*
 * Switches the overlay's root and spinner together and remembers the state, which Start applies
 * again.
 */
#include "frame/Loading.h"

#include "engine/scene/SceneObject.h"

void Loading::SetShow(bool show, LoadingType /*type*/) {
    m_isShow = show;
    root->SetActive(show);
    loading1->SetActive(show);
}
