#pragma once
// The one owner of the windows over the table: one operation per kind of
// window, each made from its template in the holder and pushed on the stack.

#include "game/IPopUpManager.h"
#include "game/flow/IFlowWindows.h"
#include "screens/CollectionWindowScreen.h"
#include "screens/InputWindowScreen.h"
#include "screens/PopUpAnimator.h"
#include "screens/WindowContext.h"
#include "screens/WindowSettings.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Node;
class Scene;
} // namespace platform

namespace screens {

class BackScreen;

/// The pop-up manager of the table screen.
class PopUpManager : public game::IPopUpManager, public game::flow::IFlowWindows {
public:
    /// The manager of the running table screen (null when there is none).
    static PopUpManager* instance;

    /// A manager whose windows go into holder (which carries the animator and the back key);
    /// raises "Asset can't found" before the window settings are loaded.
    PopUpManager(platform::Scene& scene, platform::Node& holder);
    ~PopUpManager() override;
    PopUpManager(const PopUpManager&) = delete;
    PopUpManager& operator=(const PopUpManager&) = delete;

    WindowContext context;   ///< what the windows read of the game
    WindowSettings settings; ///< the template of each kind of window (the loaded asset)

    /// The container new windows are placed in.
    platform::Node& Holder() const { return *holder; }
    /// The stack and its slides.
    PopUpAnimator& Animator() const { return *animator; }
    /// The back-key handler.
    BackScreen& Back() const { return *back; }

    void ShowStats() override;
    /// Opens the centre window.
    void ShowCenter();
    void ShowSettings() override;
    /// Opens the card back picker; func runs when it closes.
    void ShowCardBack(std::function<void()> func);
    /// Opens the card face picker; func runs when it closes.
    void ShowCardFace(std::function<void()> func);
    /// Opens the table background picker; func runs when it closes.
    void ShowPlayBackground(std::function<void()> func);
    /// Opens the rules page.
    void ShowRule();
    /// Opens the controls page.
    void ShowControl();
    /// Opens the scoring page.
    void ShowScoring();
    /// Opens the daily-challenge page.
    void ShowDaily();
    /// Opens the tips page.
    void ShowTips();
    void ShowManual() override;
    void ShowMenu() override;
    void ShowCalendar() override;
    void ShowWin(std::function<void()> onClosed) override;
    void ShowDialog(const std::string& headData, const std::string& infoData,
                    const std::vector<UserWindow::ResultButtonData>& buttonData) override;
    /// Opens the input dialog.
    void ShowInput(const std::string& head, const std::string& input, const std::string& hint,
                   const std::vector<UserWindow::ResultButtonData>& buttons,
                   std::function<void(const std::string&)> inputCallback,
                   const UserWindow::InputRules& rules = {});
    /// Opens the medal collection (six tiles).
    void ShowCollection(const std::string& head,
                        const std::vector<UserWindow::CollectionData>& collectionData,
                        const std::vector<UserWindow::ResultButtonData>& buttons);
    void ShowResult(const std::optional<UserWindow::ResultTextLineData>& titleData,
                    const std::vector<UserWindow::ResultTextLineData>& listData, bool isAwarded,
                    const std::vector<UserWindow::ResultButtonData>& buttonData) override;
    void SetScrollLine(std::size_t index, const UserWindow::ResultTextLineData& data) override;
    void ShowScroll(const std::optional<UserWindow::ResultTextLineData>& titleData,
                    const std::vector<UserWindow::ResultTextLineData>& listData, bool isAwarded,
                    const std::vector<UserWindow::ResultButtonData>& buttonData) override;
    /// Opens the medal announcement: the medal's picture, its message and the buttons.
    void ShowEarnMedal(const std::string& medalSprite, const std::string& infoText,
                       const std::vector<UserWindow::ResultButtonData>& buttons);
    /// Pushes an already created window.
    void Show(platform::Node* origin, PopUpAnimator::Direction direction,
              std::function<void()> callback);
    /// Creates a window from a template inside holderRT, named like the template.
    platform::Node* SpawnPref(const std::string& pref, platform::Node& holderRT);
    void Close() override;
    void CloseMenu() override;
    void CloseCalendar() override;
    /// Closes this window by identity (nothing when it is gone); removeBackEntry also
    /// forgets one back-key entry.
    void CloseWindow(const platform::Node* window, bool removeBackEntry = false);

    /// True when any window is open.
    bool HasOpenWindow() const { return animator->windowsCount > 0; }
    /// The back key on the top window: its cancelling action, and it closes.
    void CancelTopWindow();

private:
    platform::Node* Open(const std::string& pref, PopUpAnimator::Direction direction,
                         bool backEntry, std::function<void()> callback = {});

    platform::Scene& scene;
    bool manualShown = false; // a manual has opened: later ones come without the menu panel
    platform::Node* holder;
    PopUpAnimator* animator;
    BackScreen* back;
};

} // namespace screens
