#include "scenes/FrameworkDialogues.h"

#include "ads/InformationDialogueCheck.h"
#include "ads/InformationDialogueHandler.h"
#include "ads/PrivacyPolicyCheck.h"
#include "ads/PrivacyPolicyHandler.h"
#include "ads/RatingDialogueHandler.h"
#include "ads/RatingEvents.h"
#include "ads/RatingSystem.h"
#include "ads/UpdateDialogueHandler.h"
#include "ads/UpdateDialogueShowTest.h"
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

MenuButtonStyle Style(MenuIcon icon, Color colour, Vector2 size) {
    MenuButtonStyle s;
    s.icon = icon;
    s.colour = colour;
    s.size = size;
    s.fontSize = 28;
    return s;
}

// The dialogue's root with its own canvas, the dim that holds the scene
// behind, and the card; returns the card.
GameObject& Frame(Scene& scene, Transform* parent, const char* name, int order, GameObject*& root) {
    root = &scene.CreateObject(name, parent);
    root->AddComponent<Canvas>().sortingOrder = order;
    Panel(*root, "Dim").AddComponent<Image>().color = Color{0, 0, 0, 0.62f};
    return Card(*root, "Card", kCentre, {0, 0}, kCardSize, kCardColour);
}

Text& Heading(GameObject& card, const char* text) {
    Text& heading = MenuLabel(card, "Heading", text, kTop, {0, -52}, {660, 64}, 40);
    heading.fontStyle = FontStyle::Bold;
    return heading;
}

Text& Body(GameObject& card, const char* text) {
    Text& body = MenuLabel(card, "Text", text, kCentre, {0, 30}, {640, 170}, 26);
    body.color = Color{0.85f, 0.89f, 0.96f, 1};
    return body;
}

// Two buttons side by side at the card's foot.
constexpr Vector2 kLeftButton{-150, -130};
constexpr Vector2 kRightButton{150, -130};
constexpr Vector2 kPairSize{260, 84};

}  // namespace

Template RatingDialogue() {
    return Template("RatingDialogue", [](Scene& scene, Transform* parent) -> GameObject& {
        GameObject* root = nullptr;
        GameObject& card = Frame(scene, parent, "RatingDialogue", kRatingOrder, root);
        auto& handler = root->AddComponent<RatingDialogueHandler>();
        Heading(card, "Rate backcountry");
        Body(card, "If the trails have been fun, a rating in the store helps other drivers find them.");
        const Vector2 size{200, 80};
        Bind(MenuButton(card, "RateButton", "Rate", kCentre, {-220, -130},
                        Style(MenuIcon::Rate, MenuColours::kPlay, size)),
             handler, "RatingDialogueHandler", "RateButtonPressed");
        MenuButtonStyle plain = Style(MenuIcon::Back, MenuColours::kButton, size);
        plain.hasIcon = false;
        Bind(MenuButton(card, "RemindMeLaterButton", "Later", kCentre, {0, -130}, plain), handler,
             "RatingDialogueHandler", "RemindMeLatterButtonPressed");
        plain.colour = MenuColours::kQuiet;
        Bind(MenuButton(card, "NotNowButton", "Not now", kCentre, {220, -130}, plain), handler, "RatingDialogueHandler",
             "NotNowButtonPressed");
        return *root;
    });
}

Template InformationDialogue() {
    return Template("InformationDialogue", [](Scene& scene, Transform* parent) -> GameObject& {
        GameObject* root = nullptr;
        GameObject& card = Frame(scene, parent, "InformationDialogue", kInformationOrder, root);
        auto& handler = root->AddComponent<InformationDialogueHandler>();
        handler.Heading = &Heading(card, "");
        handler.Text = &Body(card, "");
        Bind(MenuButton(card, "OkButton", "OK", kCentre, {0, -130},
                        Style(MenuIcon::Play, MenuColours::kPlay, kPairSize)),
             handler, "InformationDialogueHandler", "DoneInformation");
        return *root;
    });
}

Template PrivacyDialogue() {
    return Template("PrivacyDialogue", [](Scene& scene, Transform* parent) -> GameObject& {
        GameObject* root = nullptr;
        GameObject& card = Frame(scene, parent, "PrivacyDialogue", kPrivacyOrder, root);
        auto& handler = root->AddComponent<PrivacyPolicyHandler>();
        Heading(card, "Privacy policy");
        handler.Text = &Body(card, "");
        Bind(MenuButton(card, "PolicyButton", "Read it", kCentre, kLeftButton,
                        Style(MenuIcon::Privacy, MenuColours::kButton, kPairSize)),
             handler, "PrivacyPolicyHandler", "PrivacyButtonPress");
        Bind(MenuButton(card, "OkButton", "OK", kCentre, kRightButton,
                        Style(MenuIcon::Play, MenuColours::kPlay, kPairSize)),
             handler, "PrivacyPolicyHandler", "Done");
        return *root;
    });
}

Template UpdateDialogue() {
    return Template("UpdateDialogue", [](Scene& scene, Transform* parent) -> GameObject& {
        GameObject* root = nullptr;
        GameObject& card = Frame(scene, parent, "UpdateDialogue", kUpdateOrder, root);
        auto& handler = root->AddComponent<UpdateDialogueHandler>();
        Heading(card, "Update available");
        handler.UpdateText = &Body(card, "");
        Bind(MenuButton(card, "UpdateButton", "Update", kCentre, kLeftButton,
                        Style(MenuIcon::Play, MenuColours::kPlay, kPairSize)),
             handler, "UpdateDialogueHandler", "UpdateButtonPress");
        Bind(MenuButton(card, "NotNowButton", "Not now", kCentre, kRightButton,
                        Style(MenuIcon::Back, MenuColours::kQuiet, kPairSize)),
             handler, "UpdateDialogueHandler", "NotNowButtonPressed");
        return *root;
    });
}

void AddRatingAndNotices(Scene& scene) {
    static const std::vector<RateEvent> events = RatingEvents::Read(RatingEvents::Path());
    auto& rating = scene.CreateObject("RatingSystem").AddComponent<RatingSystem>();
    rating.RatingEvents = events;
    rating.RatingDialogueTemplate = RatingDialogue();
    GameObject& notices = scene.CreateObject("Notices");
    notices.AddComponent<InformationDialogueCheck>().InformationDialogue = InformationDialogue();
    notices.AddComponent<PrivacyPolicyCheck>().PrivacyDialogue = PrivacyDialogue();
    notices.AddComponent<UpdateDialogueShowTest>().UpdateDialogue = UpdateDialogue();
}

}  // namespace bc::scenes
