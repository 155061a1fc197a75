/*
 * Keeps the two ticks, their marks and the button's cover in step, and stores the consent once
 * both are set.
 */
#include "frame/Agreement.h"

#include "data/SecurityPlayerPrefs.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr std::string_view kAgreedKey = "GamePlayAgreement";

}  // namespace

bool Agreement::IsAgreed() {
    return SecurityPlayerPrefs::GetInt(kAgreedKey, 0) == 1;
}

void Agreement::OnClickAgreePrivacy() {
    isAgreePrivacy = !isAgreePrivacy;
    ShowTicks();
}

void Agreement::OnClickAgreeService() {
    isAgreeService = !isAgreeService;
    ShowTicks();
}

void Agreement::OnClickContinue() {
    // The handler checks for itself and doesn't rely on the cover to stop early clicks.
    if (!HasBothTicks()) return;
    // Stored first, so that the consent is already recorded when the listeners run.
    SecurityPlayerPrefs::SetInt(kAgreedKey, 1);
    Object()->SetActive(false);
    OnComplete.Raise();
}

void Agreement::ShowTicks() {
    PrivacyCheck->SetActive(isAgreePrivacy);
    ServiceCheck->SetActive(isAgreeService);
    ButtonCover->SetActive(!HasBothTicks());
}
