#pragma once
// The player's consent to personalised adverts, kept under its own preference
// key; off until the player turns it on.

#include <string>

namespace platform {
class IPrefsStore;
}

namespace services {

/// Whether adverts may be chosen by the player's data.
class AdConsent {
public:
    /// The preference key (1: agreed, anything else or absent: not).
    static constexpr const char* Key = "adsPersonalised";

    /// Consent read from and written to prefs (which must outlive this).
    explicit AdConsent(platform::IPrefsStore& prefs) : prefs_(prefs) {}

    /// True only when the player agreed.
    bool Personalised() const;
    /// Records the player's choice and saves the store.
    void SetPersonalised(bool agreed);

private:
    platform::IPrefsStore& prefs_;
};

} // namespace services
