/*
 * Captures single stills or a paced series of frames, freezing game time around each recorded one.
 * Fixed steps arm and disarm the recording; Update measures real time, freezes the clock and
 * queues a capture, and the next Update thaws it. The manual pause and the recording share one
 * frozen state, so the scale that comes back is the one from before the first of them.
 */
#include "menus/ScreenShotScript.h"

#include <string>

#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/ScreenCapture.h"

namespace bc {

bool ScreenShotScript::DeveloperKeys = false;

void ScreenShotScript::Start() { imageName = PlayerPrefs::GetInt(kImageNameKey); }

void ScreenShotScript::TakeScreenShot() {
    inScreenShot = true;
    Log::Info("Taking Screen Shot");
    // The number moves on and is stored before the capture, so a failed one leaves a gap instead
    // of a reused name. With 7 stored, the next file is "Image 8.png".
    imageName += 1;
    PlayerPrefs::SetInt(kImageNameKey, imageName);
    Log::Info("Capturing Screen Shot");
    const std::string file = ImagePrefix + std::to_string(imageName) + ".png";
    // The window renders it offscreen at the enlarged size, or logs why it could not.
    ScreenCapture::CaptureScreenshot((DataFolder::Path() / file).string(), resolutionX);
    Log::Info("Done Screen Shot Capture");
}

void ScreenShotScript::Freeze() {
    // Only the first freeze saves the scale. A recorded frame during a pause would otherwise save
    // 0, and Thaw would then restore 0 for good.
    if (!frozen_) {
        scaleBeforeFreeze_ = Time::timeScale();
        frozen_ = true;
    }
    Time::SetTimeScale(0);
}

void ScreenShotScript::Thaw() {
    // Without a freeze of its own, a scale of 0 belongs to the game and has to stay.
    if (!frozen_) return;
    frozen_ = false;
    if (Time::timeScale() == 0) Time::SetTimeScale(scaleBeforeFreeze_);
}

void ScreenShotScript::TogglePause() {
    if (paused) {
        paused = false;
        Thaw();
        Log::Info("Resume");
    } else {
        paused = true;
        Freeze();
        Log::Info("Pause");
    }
}

void ScreenShotScript::FixedUpdate() {
    if (LockCurser && !Input::cursorLocked()) {
        Input::SetCursorLocked(true);
        // Noted only when the tool did the locking, so a pointer locked by other code is not
        // released below.
        lockedCursor_ = true;
    } else if (!LockCurser && lockedCursor_) {
        Input::SetCursorLocked(false);
        lockedCursor_ = false;
    }
    if (Input::GetKeyUp(KeyCode::F)) TakeScreenShot();
    if (Input::GetKeyUp(KeyCode::I)) StartRecording = true;
    if (Input::GetKeyUp(KeyCode::O)) {
        StartRecording = false;
        // Drops a capture that Update has queued but that has not run yet.
        CancelInvoke("TakeScreenShot");
    }
    // Update looks at this copy only, so recording begins with a fixed step, not with the key
    // itself.
    TakingScreenShots = StartRecording;
}

void ScreenShotScript::Update() {
    // The frame after a recorded capture runs on again at the game's own pace.
    if (thawAfterCapture_) {
        thawAfterCapture_ = false;
        // During a manual pause the freeze stays, and TogglePause ends it later.
        if (!paused) Thaw();
    }
    if (AllowMovement) MoveCamera();
    if (Input::GetKeyUp(KeyCode::F)) TakeScreenShot();
    if (Input::GetKeyUp(KeyCode::P)) TogglePause();
    // O is also seen here, since no fixed step runs while the game is paused.
    if (Input::GetKeyUp(KeyCode::O)) StartRecording = TakingScreenShots = false;
    if (TakingScreenShots) {
        CurrentTime += Time::unscaledDeltaTime();
        // At 12 per second the threshold is about 0.083 s. With frames of 0.02 s the fifth one
        // (0.1 s) triggers, and the excess is dropped, so 10 captures a second result.
        if (CurrentTime > 1 / VideoRecordingFPS) {
            Log::Info("Current time " + std::to_string(CurrentTime));
            CurrentTime = 0;
            // Game time stands still for the frame that pays for the capture.
            Freeze();
            thawAfterCapture_ = true;
            Invoke("TakeScreenShot", 0);
        }
    }
    if (inScreenShot) {
        Log::Info("Out of Screen Shot");
        inScreenShot = false;
    }
}

void ScreenShotScript::OnDisable() {
    // Both reasons to stay frozen are cleared before the thaw, because no further Update may come
    // to end the freeze.
    paused = false;
    thawAfterCapture_ = false;
    Thaw();
    if (lockedCursor_) {
        Input::SetCursorLocked(false);
        lockedCursor_ = false;
    }
}

void ScreenShotScript::MoveCamera() {
    Transform& t = transform();
    const float step = MoveSpeed * Time::unscaledDeltaTime();
    if (Input::GetKey(KeyCode::W)) t.Translate(Vector3::forward() * step, Space::Self);
    if (Input::GetKey(KeyCode::S)) t.Translate(Vector3::back() * step, Space::Self);
    if (Input::GetKey(KeyCode::A)) t.Translate(Vector3::left() * step, Space::Self);
    if (Input::GetKey(KeyCode::D)) t.Translate(Vector3::right() * step, Space::Self);

    const float mouseX = Input::GetAxis("Mouse X"), mouseY = Input::GetAxis("Mouse Y");
    if (axes == RotationAxes::MouseX) {
        t.Rotate({0, mouseX * sensitivityX, 0}, Space::Self);
    } else {
        // The pitch accumulates here and is not read back from the transform, so the clamp sees a
        // signed value. At 55, a mouse step worth 10 stops at 60 and is applied as -60 about x.
        rotationY = Mathf::Clamp(rotationY + mouseY * sensitivityY, minimumY, maximumY);
        float yaw = t.localEulerAngles().y;
        if (axes == RotationAxes::MouseXAndY) yaw += mouseX * sensitivityX;
        t.SetLocalEulerAngles({-rotationY, yaw, 0});
    }

    const float w = Input::GetAxis("Mouse ScrollWheel");
    if (w != 0) {
        Log::Info("Zoom Value " + std::to_string(w));
        ZoomAmount = Mathf::Clamp(ZoomAmount + w, -MaxZoom, MaxZoom);
        // The step is cut to the room left after the new total. With MaxZoom 10 and ZoomAmount 5,
        // a wheel value of 1 gives 6 and a distance of min(1, 4) = 1; the sign of w is put back
        // below.
        const float distance = Mathf::Min(Mathf::Abs(w), MaxZoom - Mathf::Abs(ZoomAmount));
        t.Translate(Vector3::forward() * (distance * ZoomSpeed * (w > 0 ? 1.0f : -1.0f)), Space::Self);
    }
}

}  // namespace bc
