#pragma once

#include "config/Settings.h"
#include "engine/Engine.h"
#include "support/Printers.h"
#include "support/TestWorld.h"

namespace wrenfall {

/// The engine alone, for testing a service without the game around it. Every host is "http://backend.test",
/// which only scripts answer.
class TestEngine : public TestWorld, public Stepper {
public:
    void Frame(float seconds = FRAME_SECONDS) override
    {
        Http.Settle();
        Clock.Advance(seconds);
        Engine.Step(seconds);
    }

    GameSettings Settings{{.BackendUrl = u"http://backend.test"_s}};
    wrenfall::Engine Engine{Folder.path(), Clock, Random, Http};
};

} // namespace wrenfall
