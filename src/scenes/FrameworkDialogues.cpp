/*
 * Builds the rating, information, privacy and update dialogues as templates, and places the
 * objects that are given them in a scene. Each dialogue function only describes its card as a
 * DialogueLayout; the shared Dialogue function turns that into a Template whose lambda creates the
 * canvas, handler, card and buttons each time it runs. Control then goes through the handler:
 * buttons are bound to its operations by name, and labels it has to fill are stored in its own
 * fields through member pointers.
 */
#include "scenes/FrameworkDialogues.h"

#include <vector>

#include "ads/InformationDialogueCheck.h"
#include "ads/InformationDialogueHandler.h"
#include "ads/PrivacyPolicyCheck.h"
#include "ads/PrivacyPolicyHandler.h"
#include "ads/RatingDialogueHandler.h"
#include "ads/RatingEvents.h"
#include "ads/RatingSystem.h"
#include "ads/UpdateDialogueHandler.h"
#include "ads/UpdateDialogueShowTest.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/MenuUi.h"
#include "scenes/UiBuild.h"

namespace bc::scenes {
namespace {

// Over the daily rewards (20); a notice arriving with the rating request
// sits above it, the information notice on top.
constexpr int kRatingOrder = 24;
constexpr int kUpdateOrder = 26;
constexpr int kPrivacyOrder = 27;
constexpr int kInformationOrder = 28;

constexpr Vector2 kCardSize{720, 400};
// Nearly opaque: these come up over the daily rewards as well as the menu,
// whose cells would read through the menus' usual see-through card.
constexpr Color kCardColour{0.07f, 0.09f, 0.12f, 0.97f};

struct DialogueButton {
    const char* name;
    const char* caption;
    // Besides tinting the button this picks the main action: a button in MenuColours::kPlay gets
    // the focus, so a layout should have just one.
    Color colour;
    const char* operation;  // of the dialogue's handler
    bool hasIcon = false;
    MenuIcon icon = MenuIcon::Play;
};

// The strings are kept as bare pointers and read again whenever the template runs, so they must
// outlive it; the literals used below do.
struct DialogueLayout {
    const char* name;
    int order;
    const char* heading;  // empty: the handler fills it
    const char* text;
    std::vector<DialogueButton> buttons;  // one to three, left to right
};

// The dialogue's root with its own canvas and `Handler`, the dim that holds
// the scene behind, and the card with its heading, text and buttons.
template <class Handler>
Template Dialogue(const char* typeName, DialogueLayout layout, Ref<Text> Handler::*heading, Ref<Text> Handler::*text) {
    // The layout is captured by value because the parameter is gone once Dialogue returns, while
    // the template is run later.
    return Template(layout.name, [typeName, layout, heading, text](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& root = scene.CreateObject(layout.name, parent);
        root.AddComponent<Canvas>().sortingOrder = layout.order;
        auto& handler = root.AddComponent<Handler>();
        Panel(root, "Dim").AddComponent<Image>().color = Color{0, 0, 0, 0.62f};
        GameObject& card = Card(root, "Card", kCentre, {0, 0}, kCardSize, kCardColour);
        Text& head = MenuLabel(card, "Heading", layout.heading, kTop, {0, -52}, {660, 64}, 40);
        head.fontStyle = FontStyle::Bold;
        Text& body = MenuLabel(card, "Text", layout.text, kCentre, {0, 30}, {640, 170}, 26);
        body.color = Color{0.85f, 0.89f, 0.96f, 1};
        // Settings texts of any length stay on the card.
        body.resizeTextForBestFit = true;
        // Best fit may shrink the body text from 26 down to this size.
        body.resizeTextMinSize = 12;
        // A null member pointer means the label's text is fixed by the layout and the handler gets
        // no reference to it.
        if (heading) handler.*heading = &head;
        if (text) handler.*text = &body;
        const std::size_t n = layout.buttons.size();
        // The gap runs from centre to centre, so three buttons stand 20 apart (220 - 200) and two
        // stand 40 apart (300 - 260). A fourth would not fit: its outer centres would be at 450
        // either way, and the card reaches only 360.
        const float width = n == 3 ? 200 : 260, gap = n == 3 ? 220 : 300;
        for (std::size_t i = 0; i < n; ++i) {
            const DialogueButton& b = layout.buttons[i];
            MenuButtonStyle style;
            style.size = {width, n == 3 ? 80.0f : 84.0f};
            style.colour = b.colour;
            style.fontSize = 28;
            style.hasIcon = b.hasIcon;
            style.icon = b.icon;
            // Centres the row on the card: one button sits at 0, two at -150 and 150, three at
            // -220, 0 and 220.
            const float x = (static_cast<float>(i) - static_cast<float>(n - 1) / 2) * gap;
            Button& button = MenuButton(card, b.name, b.caption, kCentre, {x, -130}, style);
            // The green answer is the one the dialogue leads to: the focus starts there.
            button.mainAction = b.colour == MenuColours::kPlay;
            // Type and operation are passed as strings, so the compiler does not notice when a
            // handler's method is renamed and the layout is not.
            Bind(button, handler, typeName, b.operation);
        }
        return root;
    });
}

const DialogueButton kOk{"OkButton", "OK", MenuColours::kPlay, "", true, MenuIcon::Play};

// Takes the button by value, so the shared kOk stays as it is and each dialogue gets a copy with
// its own operation.
DialogueButton With(DialogueButton b, const char* operation) {
    b.operation = operation;
    return b;
}

}  // namespace

Template RatingDialogue() {
    // The handler type has to be spelled out, since it could not be deduced from the two null
    // pointers.
    return Dialogue<RatingDialogueHandler>(
        "RatingDialogueHandler",
        {"RatingDialogue",
         kRatingOrder,
         "Rate backcountry",
         "If the trails have been fun, a rating in the store helps other drivers find them.",
         {{"RateButton", "Rate", MenuColours::kPlay, "RateButtonPressed", true, MenuIcon::Rate},
          {"RemindMeLaterButton", "Later", MenuColours::kButton, "RemindMeLatterButtonPressed"},
          {"NotNowButton", "Not now", MenuColours::kQuiet, "NotNowButtonPressed"}}},
        nullptr, nullptr);
}

// The one dialogue here that hands its handler the heading as well as the text.
Template InformationDialogue() {
    return Dialogue<InformationDialogueHandler>(
        "InformationDialogueHandler",
        {"InformationDialogue", kInformationOrder, "", "", {With(kOk, "DoneInformation")}},
        &InformationDialogueHandler::Heading, &InformationDialogueHandler::Text);
}

// OK carries the play colour and "Read it" does not, so the focus starts on OK.
Template PrivacyDialogue() {
    return Dialogue<PrivacyPolicyHandler>(
        "PrivacyPolicyHandler",
        {"PrivacyDialogue",
         kPrivacyOrder,
         "Privacy policy",
         "",
         {{"PolicyButton", "Read it", MenuColours::kButton, "PrivacyButtonPress", true, MenuIcon::Privacy},
          With(kOk, "Done")}},
        nullptr, &PrivacyPolicyHandler::Text);
}

Template UpdateDialogue() {
    return Dialogue<UpdateDialogueHandler>(
        "UpdateDialogueHandler",
        {"UpdateDialogue",
         kUpdateOrder,
         "Update available",
         "",
         {{"UpdateButton", "Update", MenuColours::kPlay, "UpdateButtonPress", true, MenuIcon::Play},
          {"NotNowButton", "Not now", MenuColours::kQuiet, "NotNowButtonPressed", true, MenuIcon::Back}}},
        nullptr, &UpdateDialogueHandler::UpdateText);
}

void AddRatingAndNotices(Scene& scene) {
    // Static, so the events are read on the first call only and later scenes in the same run reuse
    // them.
    static const std::vector<RateEvent> events = RatingEvents::Read(RatingEvents::Path());
    auto& rating = scene.CreateObject("RatingSystem").AddComponent<RatingSystem>();
    rating.RatingEvents = events;
    rating.RatingDialogueTemplate = RatingDialogue();
    // The three checks are components of this one object, so destroying it ends them all.
    GameObject& notices = scene.CreateObject("Notices");
    notices.AddComponent<InformationDialogueCheck>().InformationDialogue = InformationDialogue();
    notices.AddComponent<PrivacyPolicyCheck>().PrivacyDialogue = PrivacyDialogue();
    notices.AddComponent<UpdateDialogueShowTest>().UpdateDialogue = UpdateDialogue();
}

}  // namespace bc::scenes
