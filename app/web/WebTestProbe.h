#pragma once
// What a browser check reads of the running game through the page: the table's layout in
// the page's CSS pixels (where a card is grabbed, where it must be let go), the engine's
// answer to where a card lies, the dealt record with its winning line, the open windows and
// whether anything still moves. Reached from the page's script as
// window.solitaireProbe("state" | "drag FROM TO" | "parent ID" | "layout" | "node PATH" |
// "frames"), which answers a parsed JSON object ("layout": the card each of the 52 lies on;
// "frames": the count, longest and mean time of the page's frames since the last such
// request, in milliseconds of work, not of waiting for the screen). Read only: the probe
// never changes the game.

#include <string>

namespace platform {
class Scene;
}

namespace app {

class Application;

/// Answers one request (the grammar above) as JSON text; an unknown request answers
/// {"error": "..."}. ratio is the page's device pixels per CSS pixel.
std::string AnswerProbe(Application& game, platform::Scene& scene, float ratio,
                        const std::string& request);

/// Notes how long one of the page's frames worked, for the "frames" request.
void NoteFrameTime(double milliseconds);

/// Makes window.solitaireProbe answer for game on scene from now on.
void InstallTestProbe(Application& game, platform::Scene& scene);

} // namespace app
