#pragma once
// Developer capture tool on a camera. F writes a screenshot, enlarged
// `resolutionX` times, as "Image N.png" into the game's data folder
// (numbered on from the "ImageName" key); I starts and O stops recording
// frames at `VideoRecordingFPS`; P pauses and resumes the game; with
// `AllowMovement` the camera flies on W/A/S/D, looks with the pointer and
// zooms with the wheel.
//
// The tool only ever undoes its own changes to the time scale: a pause or a
// dialogue's slow-down set by the game stays as the game set it. Its own
// moves and the recording's rhythm run on real time, so they go on while
// game time stands still.
#include <string>

#include "platform/core/Component.h"

namespace bc {

class ScreenShotScript : public Component {
public:
    enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };
    static constexpr const char* kImageNameKey = "ImageName";
    // Whether a run carries the tool at all: a developer's choice
    // (--dev-tools), so that a player's P or I never freezes the game.
    static bool DeveloperKeys;

    std::string ImagePrefix = "Image ";
    int imageName = 0;  // number of the last screenshot, from "ImageName"
    int resolutionX = 4;  // enlargement of the capture over the screen
    float CurrentTime = 0;  // real seconds since the last recorded frame
    bool TakingScreenShots = false;
    float VideoRecordingFPS = 12;
    bool StartRecording = false;
    bool inScreenShot = false;
    bool paused = false;
    bool AllowMovement = false;
    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityX = 15, sensitivityY = 15;
    float minimumY = -60, maximumY = 60;  // pitch limits, degrees
    float minimumX = -360, maximumX = 360;  // configured, not applied
    float rotationY = 0;
    float MoveSpeed = 20;  // units per second
    float ZoomAmount = 0;
    float MaxZoom = 100000000;
    float ZoomSpeed = 10;
    bool LockCurser = false;

    BC_MESSAGES(ScreenShotScript, {"TakeScreenShot", &ScreenShotScript::TakeScreenShot})

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;

    void TakeScreenShot();
    void MoveCamera();

private:
    // Sets the time scale to 0 for the tool, remembering what it was.
    void Freeze();
    // Gives back the scale it froze, unless someone has set another since.
    void Thaw();
    void TogglePause();

    bool frozen_ = false;  // the tool holds the time scale at 0
    float scaleBeforeFreeze_ = 1;
    bool thawAfterCapture_ = false;  // a recorded frame froze time for its capture
    bool lockedCursor_ = false;  // the tool locked the pointer
};

}  // namespace bc
