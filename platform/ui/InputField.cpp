/*
 * Edits a line kept as code points in chars_, with caret_ as an index into it and text_ as its
 * UTF-8 copy. Every change of the characters ends in Changed, which re-encodes the text, updates
 * the views and calls the change listeners; moving the caret only asks for a redraw. Typing and
 * keys have an effect only between OnSelect and EndEdit. The caret bar is placed by measuring the
 * text before it.
 */
#include "platform/ui/InputField.h"

#include "platform/Log.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/DrawContext.h"
#include "platform/scene/Node.h"
#include "platform/world/Scene.h"

#include <cmath>

namespace platform {

// Bypasses the filters, and calls the change listeners even when the text stays the same, so a
// listener must not call this unconditionally.
void InputField::SetText(const std::string& utf8) {
    chars_ = DecodeUtf8(utf8);
    if (limit_ > 0 && static_cast<int>(chars_.size()) > limit_)
        chars_.resize(static_cast<std::size_t>(limit_));
    caret_ = static_cast<int>(chars_.size());
    Changed();
}

void InputField::SetTextComponent(Text* text) {
    textView_ = text ? ComponentRef<Text>(text, text->GetNode().Ref()) : ComponentRef<Text>{};
    Refresh();
}

void InputField::SetPlaceholder(Node* node) {
    placeholder_ = node ? node->Ref() : NodeRef{};
    Refresh();
}

bool InputField::Accepts(char32_t c) const {
    if (c < 0x20 || c == 0x7F)
        return false; // control characters never go into the text
    const bool digit = c >= '0' && c <= '9';
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    switch (filter_) {
    case Filter::None:
        break;
    case Filter::Integer:
        // A minus sign is taken only with the caret at 0 and no minus already there: "5" can
        // become "-5", but "-5" takes no second one.
        if (!digit && !(c == '-' && caret_ == 0 && (chars_.empty() || chars_[0] != '-')))
            return false;
        break;
    case Filter::Alphanumeric:
        if (!digit && !letter)
            return false;
        break;
    case Filter::Name:
        // Only ASCII is restricted; characters from 0x80 up pass, so accented and non-Latin
        // letters can be used.
        if (!letter && !digit && c != ' ' && c != '-' && c != '_' && c < 0x80)
            return false;
        break;
    }
    return !custom_ || custom_(c);
}

void InputField::OnTextInput(const std::string& utf8) {
    if (!editing_)
        return;
    bool changed = false;
    for (char32_t c : DecodeUtf8(utf8)) {
        // Tested before each insertion, so rejected characters use up no room: with a limit of 5
        // and 3 held, the first two accepted ones go in.
        if (limit_ > 0 && static_cast<int>(chars_.size()) >= limit_)
            break;
        if (!Accepts(c))
            continue;
        chars_.insert(chars_.begin() + caret_, c);
        ++caret_;
        changed = true;
    }
    // The listeners hear once about the whole batch, not once per character.
    if (changed)
        Changed();
}

// While editing, the keys handled here return true even when they change nothing, such as
// Backspace at the start.
bool InputField::OnKey(const InputEvent& event) {
    if (!editing_)
        return false;
    const int size = static_cast<int>(chars_.size());
    switch (event.key) {
    case Key::Backspace:
        if (caret_ > 0) {
            chars_.erase(chars_.begin() + caret_ - 1);
            --caret_;
            Changed();
        }
        return true;
    case Key::Delete:
        if (caret_ < size) {
            chars_.erase(chars_.begin() + caret_);
            Changed();
        }
        return true;
    case Key::Left:
        caret_ = caret_ > 0 ? caret_ - 1 : 0;
        MarkDirty();
        return true;
    case Key::Right:
        caret_ = caret_ < size ? caret_ + 1 : size;
        MarkDirty();
        return true;
    case Key::Home:
        caret_ = 0;
        MarkDirty();
        return true;
    case Key::End:
        caret_ = size;
        MarkDirty();
        return true;
    case Key::Enter:
    case Key::Back:
        // Ends the edit; on a phone the back key only closes the keyboard.
        if (Scene* scene = GetScene())
            scene->Events().SetSelected(nullptr);
        else
            EndEdit();
        return true;
    default:
        return false;
    }
}

void InputField::OnSelect() {
    editing_ = true;
    caret_ = static_cast<int>(chars_.size());
    MarkDirty();
}

void InputField::OnDeselect() {
    EndEdit();
}

void InputField::EndEdit() {
    if (!editing_)
        return;
    // Cleared before the listeners run, so a call back into EndEdit from one of them returns at
    // once and no edit is reported twice.
    editing_ = false;
    MarkDirty();
    // A copy is walked because a listener may add another one, which could reallocate the vector
    // in mid-loop.
    const auto listeners = onEndEdit_;
    for (const auto& l : listeners) {
        try {
            l(text_);
        } catch (const std::exception& e) {
            LogError("ui", "input field '{}': {}", GetNode().Name(), e.what());
        }
    }
}

void InputField::Changed() {
    // The text and the views are brought up to date first, so listeners find the field in its new
    // state.
    text_ = EncodeUtf8(chars_);
    Refresh();
    const auto listeners = onChange_;
    for (const auto& l : listeners) {
        try {
            // Passed by reference: if a listener changes the text, the ones after it receive the
            // newer text.
            l(text_);
        } catch (const std::exception& e) {
            LogError("ui", "input field '{}': {}", GetNode().Name(), e.what());
        }
    }
}

void InputField::Refresh() {
    if (Text* t = textView_.Get())
        t->SetText(text_);
    if (Node* p = placeholder_.Get())
        p->SetActive(text_.empty());
    MarkDirty();
}

void InputField::DrawAfterChildren(DrawContext& context) const {
    Text* t = textView_.Get();
    if (!editing_ || !t || !t->GetNode().ActiveInHierarchy())
        return;
    // The caret: a thin bar after the characters before it, in the text's own space.
    const Node& tn = t->GetNode();
    const Affine2 world = tn.LocalToWorld();
    const float sx = std::fabs(world.ScaleXY().x), sy = std::fabs(world.ScaleXY().y);
    if (sx <= 0 || sy <= 0)
        return;
    TextRequest r;
    r.font = t->Font();
    // The text is measured at its on-screen size, at least one pixel, and the widths are divided
    // by sx to get back to local units: at scale 2, 60 pixels are 30 units.
    r.pixelSize = std::max(1, static_cast<int>(std::lround(t->FontSize() * sy)));
    int before = 0, all = 0, h = 0;
    r.utf8 = EncodeUtf8(chars_.substr(0, static_cast<std::size_t>(caret_)));
    context.Renderer().MeasureText(r, before, h);
    // The full width is needed to find where aligned text starts: 100 units centred in a rect of
    // 300 start 100 units in.
    r.utf8 = text_;
    context.Renderer().MeasureText(r, all, h);
    const LocalRect rect = tn.GetLocalRect();
    const float width = all / sx;
    float start = rect.min.x;
    if (t->Align() == TextAlign::Center)
        start = rect.min.x + (rect.size.x - width) / 2;
    else if (t->Align() == TextAlign::Right)
        start = rect.Max().x - width;
    const float height = t->FontSize() * 1.0f;
    const float x = start + before / sx;
    const float y = rect.min.y + (rect.size.y - height) / 2;
    // A copy takes the text's transform, so the caller's context keeps its own.
    DrawContext textContext = context;
    textContext.SetWorld(world);
    // Dividing by sx keeps the bar two pixels wide at any scale.
    textContext.FillRect({{x, y}, {2.0f / sx, height}}, t->GetColor());
}

void InputField::OnCloned(const CloneMap& map) {
    textView_ = map.Map(textView_);
    placeholder_ = map.Map(placeholder_);
}

} // namespace platform
