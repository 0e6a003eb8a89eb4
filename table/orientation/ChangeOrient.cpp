/*
 * Turns the upright flag into a word for one info line.
 */
#include "table/orientation/ChangeOrient.h"

#include "platform/Log.h"

namespace table {

void ChangeOrient::OnVerticalChanged(bool vert) {
    platform::LogInfo("layout", "orientation changed: {}", vert ? "portrait" : "landscape");
}

} // namespace table
