#pragma once

namespace game {

// Each opens a page in the browser, or logs that the settings give no address for it.

void OpenPrivacyPage();
void OpenTermsPage();
/// The game's own page in the store.
void OpenStorePage();

}  // namespace game
