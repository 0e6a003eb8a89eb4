#pragma once
// The medal collection: six month tiles with their medals and the caller's buttons.

#include "game/UserWindow.h"
#include "platform/scene/Component.h"

#include <string>
#include <utility>
#include <vector>

namespace UserWindow {

/// One month tile: the medal picture and the month's text.
class CollectionData {
public:
    /// A tile with a medal picture name and a text.
    CollectionData(std::string sprite, std::string text)
        : sprite(std::move(sprite)), text(std::move(text)) {}
    /// The medal picture.
    const std::string& MedalImage() const { return sprite; }
    /// The month's text.
    const std::string& MonthText() const { return text; }

private:
    std::string sprite, text;
};

/// The content of a collection window (nodes "Head", "Medal0".."Medal5", "Month0".."Month5").
class CollectionWindowScreen : public platform::ComponentOf<CollectionWindowScreen> {
public:
    /// Keeps the content.
    void Init(const std::string& head, const std::vector<CollectionData>& collectionData,
              const std::vector<ResultButtonData>& buttons);
    /// Fills the six tiles and makes the buttons; raises "range error." unless six were given.
    void Build();

private:
    std::string head_;
    std::vector<CollectionData> data_;
    std::vector<ResultButtonData> buttons_;
};

} // namespace UserWindow
