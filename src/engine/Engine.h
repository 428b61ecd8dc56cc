#pragma once

#include "engine/Display.h"
#include "engine/Keyboard.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Random.h"
#include "engine/audio/Audio.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameLoop.h"

namespace wrenfall {

class HttpClient;

/// The machine under one run of the game. Main thread only; the workshop rules and the backend never use it.
class Engine : public Singleton<Engine> {
public:
    /// Throws `FileError` when the data folder cannot be used.
    Engine(const QString& dataPath, const wrenfall::Clock& clock, wrenfall::Random& random, HttpClient& http)
        : Clock(clock), Random(random), Http(http), Files(dataPath, clock), preferences(Files)
    {
    }

    /// Runs one frame, and then forgets the keys that went down before it.
    void Step(float deltaSeconds)
    {
        Loop.Step(deltaSeconds);
        Keys.EndFrame();
        BackKeyPressed = false;
    }

    const wrenfall::Clock& Clock;
    wrenfall::Random& Random;
    HttpClient& Http;
    DataFolder Files;
    wrenfall::Audio Audio;
    wrenfall::Display Display;
    Keyboard Keys;

    /// The window was minimised (true) or restored. No frame runs in between.
    Event<bool> PauseChanged;
    /// The game lost (false) or regained the player's attention: around a pause, and before it ends.
    Event<bool> FocusChanged;
    /// The link that the program was started with, or none.
    QString LaunchLink;
    Event<QString> DeepLinkActivated;
    /// Hands a web or mail address to the device. Only the real program listens.
    void OpenURL(const QString& url) { UrlOpened.Raise(url); }
    Event<QString> UrlOpened;
    /// The device had nothing to open an address with (no browser, no mail program), or would not open its kind.
    Event<QString> UrlNotOpened;

    /// True during the one frame after the player pressed the back key.
    bool BackKeyPressed = false;
    /// Set to end the program. It first lets a running save and queued calls finish.
    bool QuitRequested = false;

private:
    Preferences preferences;

public:
    FrameLoop Loop;

private:
    MainThreadDispatcher dispatcher;
};

} // namespace wrenfall
