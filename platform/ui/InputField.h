#pragma once
// A one-line input field: pressing it gives it the keyboard; typed text goes
// in at the caret through the character filter and up to the maximum length;
// Enter, Back or a press elsewhere ends the edit and calls the end-of-edit
// listeners with the text. The text is shown by a Text element (usually a
// child), a placeholder node is shown while the field is empty.

#include "platform/events/EventHandlers.h"
#include "platform/scene/Component.h"
#include "platform/scene/NodeRef.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

/// Keyboard entry of a short text.
class InputField : public ComponentOf<InputField>, public IKeyboardHandler, public ISelectHandler {
public:
    /// Built-in character filters.
    enum class Filter { None, Integer, Alphanumeric, Name };

    /// The text entered so far (UTF-8).
    const std::string& GetText() const { return text_; }
    /// Replaces the text (cut to the maximum length) and puts the caret at its end.
    void SetText(const std::string& utf8);
    /// Maximum length in characters (0: no limit).
    void SetCharacterLimit(int limit) { limit_ = limit; }
    /// Chooses a built-in filter.
    void SetFilter(Filter filter) { filter_ = filter; }
    /// A filter of our own: a character is accepted when it answers true (after the built-in one).
    void SetCustomFilter(std::function<bool(char32_t)> accept) { custom_ = std::move(accept); }
    /// The Text element that shows the text.
    void SetTextComponent(Text* text);
    /// The node shown while the field is empty.
    void SetPlaceholder(Node* node);
    /// Called with the text whenever it changes.
    void AddChangeListener(std::function<void(const std::string&)> fn) {
        onChange_.push_back(std::move(fn));
    }
    /// Called with the text when an edit ends.
    void AddEndEditListener(std::function<void(const std::string&)> fn) {
        onEndEdit_.push_back(std::move(fn));
    }
    /// True while the field has the keyboard.
    bool IsEditing() const { return editing_; }
    /// Caret position in characters from the start.
    int Caret() const { return caret_; }

    bool OnKey(const InputEvent& event) override;
    void OnTextInput(const std::string& utf8) override;
    void OnSelect() override;
    void OnDeselect() override;
    void Start() override { Refresh(); }
    void DrawAfterChildren(DrawContext& context) const override;
    void OnCloned(const CloneMap& map) override;

private:
    bool Accepts(char32_t c) const;
    void Changed();
    void EndEdit();
    void Refresh();

    std::u32string chars_;
    std::string text_;
    int caret_ = 0;
    int limit_ = 0;
    Filter filter_ = Filter::None;
    std::function<bool(char32_t)> custom_;
    ComponentRef<Text> textView_;
    NodeRef placeholder_;
    std::vector<std::function<void(const std::string&)>> onChange_;
    std::vector<std::function<void(const std::string&)>> onEndEdit_;
    bool editing_ = false;
};

} // namespace platform
