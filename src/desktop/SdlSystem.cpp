/*
 * Asks SDL for the player's language and has it open links; without an answer the locale is empty,
 * and a failed link is only complained about.
 */
#include "desktop/SdlSystem.h"

#include <SDL.h>

#include "desktop/Complain.h"
#include "engine/Owned.h"

std::string SdlSystem::Locale() const {
    const Owned<SDL_Locale*, SDL_free> preferred(SDL_GetPreferredLocales());
    if (!preferred || !preferred->language) return "";
    // The first preferred locale decides: "de" with "AT" gives "de_AT", "eo" without a country
    // just "eo".
    return preferred->country ? fmt::format("{}_{}", preferred->language, preferred->country)
                              : preferred->language;
}

void SdlSystem::OpenLink(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) Complain("can't open {}: {}", address, SDL_GetError());
}
