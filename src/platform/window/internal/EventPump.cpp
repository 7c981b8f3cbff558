// Keys, mouse, touches and gamepads from SDL into Input and the UI's
// pointers; window events (close, resize, F11) into the window.
#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>

#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/ui/EventSystem.h"
#include "platform/window/internal/WindowImpl.h"

namespace bc {
namespace {

// Letters, digits and F1 to F12 map by offset, which needs each run in KeyCode to be consecutive
// and in SDL's order: SDLK_d is 3 past SDLK_a, so it gives A + 3. None marks a key the game has no
// code for, and Pump drops it.
KeyCode FromSdl(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return KeyCode(int(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return KeyCode(int(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        // Both enter keys land on one code, so game code can't tell them apart.
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        default:
            return KeyCode::None;
    }
}

// A gamepad's buttons press the keys a player would use for the same job:
// Start and B are the back key (pause in a level, the dialogues in the
// menus), A brakes as space does (and presses the focused control in a
// menu), Y switches the view as C does and the d-pad is the arrows.
KeyCode FromPad(Uint8 button) {
    // Buttons not listed give None, which Pump passes over, so they leave the key state alone.
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return KeyCode::UpArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return KeyCode::DownArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return KeyCode::LeftArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return KeyCode::RightArrow;
        case SDL_CONTROLLER_BUTTON_START:
        case SDL_CONTROLLER_BUTTON_B:
            return KeyCode::Escape;
        case SDL_CONTROLLER_BUTTON_A:
            return KeyCode::Space;
        case SDL_CONTROLLER_BUTTON_Y:
            return KeyCode::C;
        default:
            return KeyCode::None;
    }
}

// The raw range is lopsided: -32768 / 32767 falls just below -1, hence the clamp. Values under
// 0.15 become 0 and the rest pass unscaled, so raw 3000 (0.09) gives 0 while raw 8000 gives about
// 0.24.
float Deadzone(Sint16 raw) {
    const float v = Mathf::Clamp(float(raw) / 32767.0f, -1.0f, 1.0f);
    return Mathf::Abs(v) < 0.15f ? 0.0f : v;
}

// The player's hands on a control, or a window that needs a fresh picture;
// not focus, clipboard or device chatter, which arrive on their own.
bool WakesResting(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        case SDL_CONTROLLERAXISMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERDEVICEADDED:
            return true;
        // Window events share one type, so the inner switch picks those after which the last
        // picture may be missing or the wrong size.
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    return true;
                default:
                    return false;
            }
        default:
            return false;
    }
}

}  // namespace

void GameWindow::Impl::Pump() {
    SDL_Event e;
    // Stays null without an ImGui context; each use below checks it, so input still works with no
    // GUI.
    const ImGuiIO* io = ImGui::GetCurrentContext() ? &ImGui::GetIO() : nullptr;
    // A developer tool may ask to keep the pointer in the window.
    const SDL_bool lock = Input::cursorLocked() ? SDL_TRUE : SDL_FALSE;
    // Compared first, so SDL is called only when the wanted mode changes, not on every pump.
    if (SDL_GetRelativeMouseMode() != lock) SDL_SetRelativeMouseMode(lock);
    while (SDL_PollEvent(&e)) {
        // Runs ahead of the switch, so events dropped below, such as key repeats, still count as
        // the player being active.
        if (WakesResting(e)) idle.Wake();
        // ImGui sees the event before WantCaptureMouse is read, and it gets every event, including
        // those the game ignores.
        if (io) ImGui_ImplSDL2_ProcessEvent(&e);
        const bool guiMouse = io && io->WantCaptureMouse;
        switch (e.type) {
            case SDL_QUIT:
                quit = true;
                break;
            case SDL_WINDOWEVENT:
                // SDL can send both events for one resize, so UpdateSize must bear being called
                // twice in a row.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                    UpdateSize();
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit = true;
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // A held key counts as one press; without this, holding F11 would keep flipping
                // the window mode.
                if (e.key.repeat) break;
                const bool down = e.type == SDL_KEYDOWN;
                // F11 is not consumed here: FromSdl maps it too, so Input also sees the key.
                if (down && e.key.keysym.sym == SDLK_F11) SetFullScreen(!Screen::fullScreen());
                if (const KeyCode k = FromSdl(e.key.keysym.sym); k != KeyCode::None) Input::SetKey(k, down);
                break;
            }
            case SDL_MOUSEMOTION: {
                // SDL also reports touches as mouse events under this id. The finger cases handle
                // them, and letting both through would deliver one tap twice.
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                const Vector2 p = ToScreen(float(e.motion.x), float(e.motion.y));
                Input::SetMousePosition(p);
                // SDL's y grows downwards, so moving the mouse up by 5 arrives as -5 and is passed
                // on as +5.
                Input::AddPointerMovement({float(e.motion.xrel), -float(e.motion.yrel)});
                // Input follows the mouse even over the GUI; only the UI's pointer is held back
                // there.
                if (!guiMouse) EventSystem::PointerMove(EventSystem::kMousePointer, p);
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                const bool down = e.type == SDL_MOUSEBUTTONDOWN;
                const Vector2 p = ToScreen(float(e.button.x), float(e.button.y));
                Input::SetMousePosition(p);
                // Any button other than left or right, side buttons included, counts as Mouse2.
                const KeyCode k = e.button.button == SDL_BUTTON_LEFT ? KeyCode::Mouse0
                    : e.button.button == SDL_BUTTON_RIGHT            ? KeyCode::Mouse1
                                                                     : KeyCode::Mouse2;
                Input::SetKey(k, down);
                // A press over the GUI is kept from the UI, but a release always goes through: a
                // drag begun on a game control and let go over a GUI panel must still end, or the
                // control would stay pressed.
                if (k == KeyCode::Mouse0 && (!guiMouse || !down)) {
                    if (down) EventSystem::PointerDown(EventSystem::kMousePointer, p);
                    else EventSystem::PointerUp(EventSystem::kMousePointer, p);
                }
                break;
            }
            case SDL_MOUSEWHEEL: {
                // With a flipped wheel SDL reports the opposite signs, so -1 becomes +1 here and
                // scrolling reads the same either way.
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                Input::AddMouseScroll({float(e.wheel.x) * flip, float(e.wheel.y) * flip});
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                // SDL's finger ids are 64-bit; keeping the low 31 bits gives an int that is never
                // negative. All three finger events mask alike, so a touch keeps its id from down
                // to up.
                const int id = int(e.tfinger.fingerId & 0x7fffffff);
                // Finger positions run from 0 to 1 with y down. At a height of 720, y = 0.25
                // becomes 720 - 180 = 540 from the bottom.
                const Vector2 p{e.tfinger.x * float(width), float(height) - e.tfinger.y * float(height)};
                if (e.type == SDL_FINGERUP) Input::EndTouch(id);
                else Input::SetTouch(id, p);
                if (e.type == SDL_FINGERDOWN) EventSystem::PointerDown(id, p);
                else if (e.type == SDL_FINGERUP) EventSystem::PointerUp(id, p);
                else EventSystem::PointerMove(id, p);
                break;
            }
            case SDL_CONTROLLERDEVICEADDED:
                // SDL sends button and axis events only for opened controllers. A failed open
                // gives null and is not stored.
                if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) controllers.push_back(c);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (const KeyCode k = FromPad(e.cbutton.button); k != KeyCode::None)
                    Input::SetKey(k, e.type == SDL_CONTROLLERBUTTONDOWN);
                break;
            case SDL_CONTROLLERAXISMOTION:
                // Each event carries one axis, so the fields keep the last value of the others and
                // both game axes can be rebuilt below.
                switch (e.caxis.axis) {
                    case SDL_CONTROLLER_AXIS_LEFTX:
                        stickX = Deadzone(e.caxis.value);
                        break;
                    case SDL_CONTROLLER_AXIS_LEFTY:
                        // SDL's stick y is positive downwards; negated, pushing up gives a
                        // positive Vertical.
                        stickY = -Deadzone(e.caxis.value);
                        break;
                    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                        triggerL = Mathf::Max(Deadzone(e.caxis.value), 0.0f);
                        break;
                    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                        triggerR = Mathf::Max(Deadzone(e.caxis.value), 0.0f);
                        break;
                    default:
                        break;
                }
                Input::SetControllerAxis("Horizontal", stickX);
                // Triggers drive like pedals; without them the stick does.
                Input::SetControllerAxis("Vertical", (triggerL > 0 || triggerR > 0) ? triggerR - triggerL : stickY);
                break;
            default:
                break;
        }
    }
}

}  // namespace bc
