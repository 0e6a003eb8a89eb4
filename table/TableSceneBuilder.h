#pragma once
// The fixed content of the table scene: background (the play background of the
// orientation), the table's orientation component with the handle that slides
// the HUD's bottom panel, the thirteen pile bases with their pictures and child
// offsets, the template card with its face, back, shaker and burst, the touch
// marker the dragged card chases, the flight manager, the stock/waste
// controller and the full-screen touch shield.

namespace platform {
class Node;
class Scene;
} // namespace platform

namespace table {

class SolitaireStageViewHelperClass;

/// Builds the table's nodes under the scene root ("Table", and "TableShield" above it) and
/// returns the table view (its pile bases still carry no ids: Init gives them).
SolitaireStageViewHelperClass* BuildTableNodes(platform::Scene& scene);

} // namespace table
