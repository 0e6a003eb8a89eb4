#pragma once
// The shared behaviour of the three appearance pickers: a grid with one tile
// per picture of a list, a check mark on the current choice, and a tap that
// chooses. Each picker names its list, the setting it writes and what a choice
// changes at once.

#include "platform/scene/Component.h"
#include "platform/scene/NodeRef.h"

#include <string>
#include <vector>

namespace screens {

class PanelControl;
struct WindowServices;

/// An appearance picker.
class PickerScreen : public platform::Component {
public:
    WindowServices* services = nullptr;      ///< the game (set by the template)
    platform::NodeRef parentConteinerRT;     ///< the grid the tiles go into
    std::vector<PanelControl*> panelControl; ///< one tile per picture, in list order

    void Start() override;
    /// One tile per picture, from the "PanelContent" template, each unmarked.
    void SpawnPanels(const std::vector<std::string>& spriteList);
    /// A tile was tapped: it becomes the choice.
    void GeneralClick(int spriteIndex);
    /// Closes the picker.
    void OnBack();

    /// The pictures offered.
    virtual const std::vector<std::string>& SpriteList() const = 0;
    /// The setting the choice is written to.
    virtual int& Setting() const = 0;
    /// The picture's width over its height.
    virtual float AspectRatio() const = 0;
    /// What a choice changes at once besides the setting (nothing by default).
    virtual void Applied(int) {}

private:
    void Mark(int index, bool shown);
};

} // namespace screens
