#pragma once
// The one owner of the banner's visibility. The screen flow, the two bottom
// panels, the table's orientation and the calendar each report their own
// state here; the banner shows exactly when that state says it should, so the
// callers can never disagree about it.

namespace services {

class AdvertHooks;

/// Computes whether the banner shows and applies it to the hooks.
class BannerVisibility {
public:
    /// The owner of hooks' banner (which must outlive it); applies the state at once.
    explicit BannerVisibility(AdvertHooks& hooks);

    /// The screen flow's column: shown over the game, hidden under settings and calendar.
    void SetFlowShows(bool shown);
    /// The bottom button panel is out (true) or slid away.
    void SetBottomPanelOpen(bool open);
    /// The table stands upright (true) or lies.
    void SetUpright(bool upright);
    /// The calendar window is open (it shows the banner whatever the table says).
    void SetCalendarOpen(bool open);
    /// Re-reads the hooks' own state (connectivity, full-screen adverts) and applies.
    void Refresh();

    /// True when the banner should be on screen now.
    bool Visible() const;

private:
    void Apply();

    AdvertHooks& hooks_;
    bool flowShows_ = true;
    bool panelOpen_ = true;
    bool upright_ = true;
    bool calendarOpen_ = false;
};

} // namespace services
