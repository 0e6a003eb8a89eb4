#include "table/TableShortcuts.h"

#include "game/StageManager.h"
#include "platform/world/Scene.h"
#include "table/SolitaireStageViewHelperClass.h"

namespace table {

bool TableShortcuts::Run(char32_t c) {
    if (!stage)
        return false;
    switch (c) {
    case 'u':
    case 'U':
    case 'z':
    case 'Z':
        stage->OnUndoPressed();
        return true;
    case 'h':
    case 'H':
        stage->OnHintsPressed();
        return true;
    case 'n':
    case 'N':
        if (forgetDeal)
            forgetDeal();
        stage->OnNewGamePressed();
        return true;
    case 'r':
    case 'R':
        stage->OnRestartPressed();
        return true;
    case 'd':
    case 'D':
    case ' ':
        // A draw key is a tap on the stock, never while the deal is still under way.
        if (view && !view->IsDealing())
            view->pressOnStock();
        return true;
    default:
        return false;
    }
}

bool TableShortcuts::OnKey(const platform::InputEvent& event) {
    if (event.key != platform::Key::Character)
        return false;
    return Run(event.character);
}

void TableShortcuts::Update(double) {
    // Keys reach the selected node: the table takes the focus back whenever nobody holds it.
    if (platform::Scene* scene = GetScene(); scene && scene->Events().Selected() == nullptr)
        scene->Events().SetSelected(&GetNode());
}

} // namespace table
