/*
 * Works out the banner's visibility from four reported flags and the hooks' own state, and passes
 * the result on after each report. The hooks' changes are not noticed here, so Refresh must be
 * called after them.
 */
#include "services/BannerVisibility.h"

#include "services/AdvertHooks.h"

namespace services {

BannerVisibility::BannerVisibility(AdvertHooks& hooks) : hooks_(hooks) {
    Apply();
}

bool BannerVisibility::Visible() const {
    // No banner before the network is known to be there, nor over a full-screen advert.
    if (!hooks_.isSpaceUI() || hooks_.IsShowingFullScreen())
        return false;
    if (calendarOpen_)
        return true;
    // All three must hold: a lying table hides the banner even with the panel out.
    return flowShows_ && panelOpen_ && upright_;
}

void BannerVisibility::Apply() {
    hooks_.VisbileBanner(Visible());
}

void BannerVisibility::SetFlowShows(bool shown) {
    flowShows_ = shown;
    Apply();
}

void BannerVisibility::SetBottomPanelOpen(bool open) {
    panelOpen_ = open;
    Apply();
}

void BannerVisibility::SetUpright(bool upright) {
    upright_ = upright;
    Apply();
}

void BannerVisibility::SetCalendarOpen(bool open) {
    calendarOpen_ = open;
    Apply();
}

void BannerVisibility::Refresh() {
    Apply();
}

} // namespace services
