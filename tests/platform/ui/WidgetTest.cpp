// Buttons, toggles and input fields driven through the scene's input path.
#include "common/LogCapture.h"
#include "common/RecordingRenderer.h"
#include "platform/input/InputEvents.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "platform/world/Scene.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace testutil;

// Sends pointer, key and text events into a whole scene and checks what buttons, toggles and input
// fields make of them. Widget places a node whose Image can be hit, and Tap presses and releases
// on it. No test steps the scene, so the effects must show as soon as HandleInput returns.
// InputFieldTest adds a field with its label and placeholder; typed text reaches the field only
// after a tap has given it focus. The last test needs no scene and checks the UTF-8 conversion
// alone.
class WidgetTest : public ::testing::Test {
protected:
    // A 200 × 100 hit-testable node centred at a screen point.
    Node* Widget(const char* name, float x, float y) {
        Node* n = scene.Root().CreateChild(name);
        n->SetSizeDelta({200, 100});
        n->SetWorldPosition(scene.ScreenToWorld(x, y));
        n->AddComponent<Image>();
        return n;
    }
    void Tap(float x, float y) {
        scene.HandleInput(PointerDownEvent(x, y));
        scene.HandleInput(PointerUpEvent(x, y));
    }
    Scene scene{1080, 1920};
};

TEST_F(WidgetTest, ButtonClicksOnlyWhenInteractableAndGuardsEachListener) {
    LogCapture log;
    Button* button = Widget("Play", 500, 500)->AddComponent<Button>();
    int clicks = 0;
    // The throwing listener is added ahead of the counting one, so the count shows that a failure
    // in one does not keep the click from the next.
    button->AddListener([] { throw std::runtime_error("no commands found"); });
    button->AddListener([&] { ++clicks; });
    Tap(500, 500);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log.lines.size(), 1u);
    button->SetInteractable(false);
    Tap(500, 500);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ButtonShowsPressedTintUntilReleased) {
    Node* n = Widget("Play", 500, 500);
    Button* button = n->AddComponent<Button>();
    Image* image = n->GetComponent<Image>();
    scene.HandleInput(PointerDownEvent(500, 500));
    // The button tints the Image that Widget put on the same node, and does so within the press
    // event itself.
    EXPECT_EQ(image->GetColor(), button->pressedTint);
    scene.HandleInput(PointerUpEvent(500, 500));
    EXPECT_EQ(image->GetColor(), button->normalTint);
}

TEST_F(WidgetTest, ToggleFlipsOnClickShowsItsMarkAndTellsListeners) {
    Node* n = Widget("Sound", 500, 500);
    Node* mark = n->CreateChild("Check");
    Toggle* toggle = n->AddComponent<Toggle>();
    toggle->SetMark(mark);
    // Handing over the mark brings it in line with the toggle at once, before any click: off means
    // hidden.
    EXPECT_FALSE(mark->ActiveSelf());
    std::vector<bool> heard;
    toggle->AddListener([&](bool on) { heard.push_back(on); });
    Tap(500, 500);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(mark->ActiveSelf());
    toggle->SetIsOn(false, false); // set from the stored settings: nobody is told
    EXPECT_FALSE(mark->ActiveSelf());
    Tap(500, 500);
    // The taps switch on, then on again after the silent reset. Had that reset been announced, the
    // list would read true, false, true.
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
}

// The tests act on the field through the scene, and read the label, the placeholder and `ended`,
// which gains an entry each time an edit is reported as finished.
class InputFieldTest : public WidgetTest {
protected:
    void SetUp() override {
        Node* n = Widget("Name", 500, 500);
        field = n->AddComponent<InputField>();
        Node* label = n->CreateChild("Text");
        text = label->AddComponent<Text>();
        placeholder = n->CreateChild("Placeholder");
        field->SetTextComponent(text);
        field->SetPlaceholder(placeholder);
        field->AddEndEditListener([this](const std::string& s) { ended.push_back(s); });
    }
    void Type(const char* utf8) { scene.HandleInput(TextEvent(utf8)); }
    void Press(Key key) { scene.HandleInput(KeyEvent(key)); }

    InputField* field = nullptr;
    Text* text = nullptr;
    Node* placeholder = nullptr;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TypingNeedsFocusAndEditsAtTheCaret) {
    // Nothing has focus yet, so this text must be dropped and not kept for later.
    Type("ignored");
    EXPECT_EQ(field->GetText(), "");
    Tap(500, 500);
    EXPECT_TRUE(field->IsEditing());
    EXPECT_TRUE(scene.Events().WantsTextInput());
    // Two steps left from the end of "Pat" put the caret after "P", so "l" gives "Plat". Backspace
    // at the end leaves "Pla", and Delete at the start leaves "la".
    Type("Pat");
    Press(Key::Left);
    Press(Key::Left);
    Type("l");
    Press(Key::End);
    Press(Key::Backspace);
    Press(Key::Home);
    Press(Key::Delete);
    EXPECT_EQ(field->GetText(), "la");
    EXPECT_EQ(text->GetText(), "la");
    EXPECT_FALSE(placeholder->ActiveSelf());
    EXPECT_FALSE(scene.WasKeyPressed(Key::Left)); // used up by the field
}

// `limit` is the largest number of characters, with 0 for no limit.
struct FilterCase {
    InputField::Filter filter;
    int limit;
    const char* typed;
    const char* kept;
};

TEST_F(InputFieldTest, FilterAndLimitDecideWhatIsKept) {
    // Integer keeps a minus only at the front, so "-12a3-4" loses its letter and its second minus.
    // "Zoë " is four characters but five bytes, which tells the two ways of counting apart.
    const FilterCase cases[] = {
        {InputField::Filter::None, 0, "Ann\tMarie\n", "AnnMarie"}, // control characters never
        {InputField::Filter::None, 5, "Jean-Baptiste", "Jean-"},
        {InputField::Filter::Integer, 0, "-12a3-4", "-1234"},
        {InputField::Filter::Alphanumeric, 0, "a b_c9!", "abc9"},
        {InputField::Filter::Name, 4, "Zoë Ann", "Zoë "}, // the limit counts characters, not bytes
        {InputField::Filter::Name, 0, "x/../y;r m", "xyr m"},
    };
    for (const auto& c : cases) {
        field->SetText("");
        field->SetFilter(c.filter);
        field->SetCharacterLimit(c.limit);
        Tap(500, 500);
        Type(c.typed);
        EXPECT_EQ(field->GetText(), c.kept) << c.typed;
        // Ends the edit, so that the next row's tap starts a new one under its own filter and
        // limit.
        Press(Key::Enter);
    }
}

TEST_F(InputFieldTest, EditEndsOnEnterBackOrAPressElsewhere) {
    // A second target at y 850 to 950, clear of the field's 450 to 550, so the press lands on
    // another widget.
    Widget("Elsewhere", 500, 900);
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"enter", [&] { Press(Key::Enter); }},
        {"back", [&] { Press(Key::Back); }},
        {"press elsewhere", [&] { Tap(500, 900); }},
    };
    for (const auto& c : cases) {
        // Cleared before each way of ending. The exact match then shows that the edit is reported
        // once, and that SetText by itself reports nothing.
        ended.clear();
        field->SetText("Bo");
        Tap(500, 500);
        c.end();
        EXPECT_FALSE(field->IsEditing()) << c.name;
        EXPECT_EQ(ended, (std::vector<std::string>{"Bo"})) << c.name;
    }
    EXPECT_FALSE(scene.WasKeyPressed(Key::Back)); // the back key only closed the keyboard
}

TEST_F(InputFieldTest, CaretIsDrawnAfterTheCharactersBeforeIt) {
    // The label fills the field: 200 × 100 around screen (500, 500), so its left edge is x 400.
    text->GetNode().SetAnchors({0, 0}, {1, 1});
    text->GetNode().SetSizeDelta({0, 0});
    text->SetFontSize(20); // 10 px a character in the recording renderer
    field->SetText("abcd");
    RecordingRenderer renderer;
    // Old calls are cleared first so that only this drawing is searched. The result -1 stands for
    // no caret and cannot be confused with one inside the field, which spans x 400 to 600.
    auto caretX = [&]() -> float {
        renderer.calls.clear();
        scene.Draw(renderer);
        // The caret is the thin fill drawn after the field's background and its text.
        for (const auto& c : renderer.calls)
            if (c.kind == DrawCall::Kind::Fill && c.dst.w < 5)
                return c.dst.x;
        return -1;
    };
    EXPECT_EQ(caretX(), -1); // no caret while not editing
    Tap(500, 500);
    // The caret stands after all four characters: 400 + 4 × 10. Two steps left take off 20.
    EXPECT_FLOAT_EQ(caretX(), 440);
    Press(Key::Left);
    Press(Key::Left);
    EXPECT_FLOAT_EQ(caretX(), 420);
    text->SetAlign(TextAlign::Right);
    EXPECT_FLOAT_EQ(caretX(), 580); // text ends at 600: 40 wide, caret after two of four
}

TEST(Utf8, DecodeKeepsMultibyteAndReplacesBrokenBytes) {
    // The five characters take 1, 1, 2, 3 and 4 bytes, so every length of UTF-8 sequence is
    // decoded, and the next line encodes them back.
    EXPECT_EQ(DecodeUtf8("Zoë€😀"), (std::u32string{U'Z', U'o', U'ë', U'€', U'😀'}));
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("Zoë€😀")), "Zoë€😀");
    // 0xC3 announces a second byte that never comes; the cut-off sequence becomes one U+FFFD.
    EXPECT_EQ(DecodeUtf8("a\xC3"), (std::u32string{U'a', 0xFFFD}));
    // The literal is split because a hex escape takes in every hex digit that follows, and "b" is
    // one.
    EXPECT_EQ(DecodeUtf8("\xFF"
                         "b"),
              (std::u32string{0xFFFD, U'b'}));
    // Well-formed looking bytes that name no character: an overlong '/', a lone
    // surrogate, a code point past U+10FFFF. Each byte is replaced, so a name typed
    // from them still encodes to valid UTF-8.
    const std::pair<const char*, std::size_t> notCharacters[] = {
        {"\xC0\xAF", 2}, {"\xE0\x80\xAF", 3}, {"\xED\xA0\x80", 3}, {"\xF4\x90\x80\x80", 4}};
    for (const auto& [bytes, count] : notCharacters) {
        // The leading "x" shows that a good character ahead of the broken bytes is kept.
        const std::u32string decoded = DecodeUtf8(std::string("x") + bytes);
        EXPECT_EQ(decoded, U"x" + std::u32string(count, 0xFFFD)) << bytes;
    }
}

} // namespace
} // namespace platform
