/*
 * Draws one large picture with labels, input fields and names in the world, and checks that its
 * lines break alike at two scales of the canvas. The fixture's constructor builds the whole scene
 * through AddLabels, AddFields and AddNames; the test then takes the pictures. All the texts share
 * the two coins that Coin paints.
 */
#include "engine/support/UiTest.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

namespace engine {
namespace {

constexpr Color kPanel = Color::FromRgba(0x24202AFF);
constexpr Color kInk = Color::FromRgba(0xE8E0D0FF);

std::shared_ptr<Sprite> Coin(Color color) {
    constexpr int kSide = 32;
    Picture picture{IVec2(kSide)};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // From the middle of the pixel to the middle of the picture, hence the half: the pixel
            // at 0 lies 15.5 to the left of it.
            const float radius = glm::length(Vec2(x, y) + 0.5F - kSide / 2.0F);
            // Beyond 11 the colour darkens into a rim. The alpha falls from 1 at 13.5 to 0 at
            // 14.5, which smooths the edge: at a radius of 14 it is one half.
            picture.Set(x, y, Lerp(color, kBlack, radius > 11 ? 0.3F : 0).WithAlpha(Clamp01(14.5F - radius)));
        }
    }
    return test::SpriteOf(std::move(picture));
}

/// A sheet of everything that text can do, to be judged by eye.
class TextSheet : public test::UiTest {
protected:
    TextSheet() {
        camera.SetClearColor(Color::FromRgba(0x55703FFF));
        // Puts the canvas behind whatever has an order of 0 or more.
        canvas.SetOrderInLayer(-1);
        AddLabels();
        AddFields();
        AddNames();
    }

    Node& AddPanel(const Rect& area) {
        auto& panel = Add<Image>(root, "panel", area);
        panel.SetColor(kPanel);
        return panel.GetNode();
    }

    template <class T = Label>
    T& AddText(Node& panel, std::string_view text, TextStyle style) {
        auto& label = Add<T>(panel, "text", {});
        label.GetRectNode().SetLayout(RectNode::Layout::Stretch(8));
        // Replaces any sprites in the given style, so callers need not set them.
        style.sprites = mSprites;
        label.SetStyle(std::move(style));
        label.SetColor(kInk);
        label.SetText(text);
        return label;
    }

    // The placeholder and the text are two labels under one panel, and the field sits on the panel
    // itself. Rich text is turned on before the text is set, since some callers pass tags.
    InputField& AddField(float y, std::string_view text) {
        Node& panel = AddPanel({860, y, 400, 44});
        const TextStyle style{.verticalAlign = TextVerticalAlign::Middle};
        Label& placeholder = AddText(panel, "Account name 请输入账号", style);
        placeholder.SetColor(kInk.WithAlpha(0.4F));
        AddText<FieldLabel>(panel, "", style);
        auto& field = panel.AddComponent<InputField>();
        field.SetPlaceholder(&placeholder);
        field.SetRichText(true);
        field.SetText(text);
        return field;
    }

    void AddLabels() {
        AddText(AddPanel({20, 500, 400, 200}),
                "The old road to the marsh is closed, traveller. 通往沼泽的旧路已经封闭，勇士（请先拜访“铁匠”）。"
                "Averylongwordthatfitsonnolineatallandmustbebroken.\nAVATAR To. Wave 0123456789",
                {});
        // Mixes tags that work with some that do not: there is no sprite 9, <b> is unknown, one
        // tag is escaped and the last colour stays open.
        AddText(AddPanel({440, 500, 400, 200}),
                "<color=#ecde04>[基础属性]</color> 攻击:18<color=#ffa500>(+8)</color>\n"
                "获得<sprite=0><color=#00F000>250</color><space=60><sprite=1>12 <sprite=9>\n"
                "<link=pos:1-2,3><color=green><u>[前往 the town]</u></color></link> <u>under lined</u>\n"
                "<size=12>small</size> plain <size=150%>large 大</size> <size=+20>huge</size>\n"
                "<b>unknown</b> " +
                    LiteralMarkup("<color=red>literal") + " <color=red>never closed",
                {.lineSpacing = 1.1F});
        std::string sizes;
        for (const char* size : {"11", "12", "13", "14", "16", "18", "24", "32"}) {
            sizes += std::string("<size=") + size + ">" + size + " Healing potion 旧铁剑 橡木盾\n";
        }
        AddText(AddPanel({20, 270, 520, 210}), sizes, {.wrap = false});
        AddText(AddPanel({560, 400, 280, 80}), "Centred\n居中",
                {.align = TextAlign::Center, .verticalAlign = TextVerticalAlign::Middle});
        AddText(AddPanel({560, 350, 280, 44}), "Right 右",
                {.align = TextAlign::Right, .verticalAlign = TextVerticalAlign::Bottom});
        // Less a margin of 8 on each side, the panel leaves 56 units of height: enough for two
        // lines of 23.4, but not for a third.
        AddText(AddPanel({560, 270, 280, 72}), "Two lines have room here, and what follows them 就放不下了，只好省略",
                {.overflow = TextOverflow::Ellipsis});
    }

    void AddFields() {
        // Fields are 44 high and 54 apart, which leaves gaps of 10.
        AddField(656, "");
        AddField(602, "secret 密码").SetPassword(true);
        AddField(548, "A line that is much too long for its field is cut off at the edge");
        AddField(494, "Selling <link=7><color=green>[旧铁剑]</color></link> for 5<sprite=0>");
        AddField(440, "Not interactable").SetInteractable(false);

        // Only one field can have the focus, so these two show their state through their labels.
        const auto labelOf = [](InputField& field) { return field.GetNode().GetComponentInChildren<FieldLabel>(); };
        // Writes to the label directly, past the field and its "-". The selection counts shown
        // characters: 5 to 16 is "selected 文字".
        labelOf(AddField(386, "-"))->Show("Some selected 文字 here", FieldLabel::Selection{5, 16});
        AddField(332, "Scrolled to the caret, which stands at the very end: 你好").BeginEditing();
        // Goes to the field that is being edited, with the caret behind all seven characters. It
        // also runs a frame, before AddNames has made the names.
        Send(TextComposed{"shi jie", 7});
    }

    void AddNames() {
        const std::pair<const char*, TextStyle> names[] = {
            {"No outline\n没有描边", {.fontSize = 18}},
            {"<color=#00FFFF>Dawn<color=#00F000>(会长)\n<color=#ffffff>Ayla<sprite=1>",
             {.fontSize = 18, .outlineWidth = 1.2F}},
            {"<color=#ffd200>草药包 Healing potion", {.fontSize = 13, .outlineWidth = 1}},
            {"Shadow 阴影", {.fontSize = 18, .shadowOffset = {1, -1}}},
            {"<color=#ff5040><u>Boss</u> 魔王", {.fontSize = 40, .outlineWidth = 2, .shadowOffset = {2, -3}}},
        };
        float x = -7.4F;
        // Copies each entry, so that the style can be completed while the table stays const.
        for (auto [text, style] : names) {
            auto& name = AddRoot("name").AddComponent<WorldText>();
            style.wrap = false;
            style.align = TextAlign::Center;
            style.sprites = mSprites;
            name.SetStyle(style);
            name.SetText(text);
            // 72 units of the text make one of the world, so a font size of 18 is a quarter of a
            // unit.
            name.SetPixelsPerUnit(72);
            // Uses x for this name and moves it on for the next: -7.4, -4.03, -0.66 and so on.
            name.GetNode().SetLocalPosition({std::exchange(x, x + 3.37F), -2.61F, 0});
        }
    }

private:
    // The place in this list is the number in <sprite=0>. Member initializers run before the
    // constructor's body, so the Add methods can already use it.
    std::vector<std::shared_ptr<Sprite>> mSprites{Coin({1, 0.8F, 0.2F}), Coin({0.4F, 0.7F, 1})};
};

TEST_F(TextSheet, WrapsAlikeAtEveryScale) {
    // Collects the character index at which each line ends, over all labels. Unlike positions,
    // these can be compared between scales.
    const auto lineEnds = [this] {
        std::vector<Label*> labels;
        root.GetComponentsInChildren(labels);
        std::vector<std::size_t> ends;
        for (const Label* label : labels) {
            for (const auto& line : label->Layout().Lines()) ends.push_back(line.end);
        }
        return ends;
    };

    Screenshot("text");
    const auto ends = lineEnds();
    // A unit of the canvas is no longer one pixel from here on, so glyphs are drawn at another
    // size. Were lines measured in pixels, rounding could move a break.
    canvas.SetReferenceSize({1477, 831});
    Screenshot("text-scaled");
    EXPECT_EQ(lineEnds(), ends);
}

}  // namespace
}  // namespace engine
