/*
 * Stores the consent as an integer, so a key not yet written reads as refusal.
 */
#include "services/AdConsent.h"

#include "platform/PrefsStore.h"

namespace services {

bool AdConsent::Personalised() const {
    return prefs_.GetInt(Key, 0) == 1;
}

void AdConsent::SetPersonalised(bool agreed) {
    prefs_.SetInt(Key, agreed ? 1 : 0);
    prefs_.Save();
}

} // namespace services
