// A small test definition and helpers for playing runs on the scripted platform.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine.h"
#include "ScriptedPlatform.h"
#include "TestDefinition.h"

namespace kvod::fixture {

// A bank of 30 entries in 15 blocks of two: entry i asks "q<i>" with the
// correct answer "c<i>" and the wrong ones "a<i>" and "b<i>". The layouts hold
// what the engine reaches, with the question screen's 33 labels in their order.
TestDefinition definition(ScreenTransition transitions = {}, bool pictureFirst = false);

// The same screens over a bank whose blocks have the given sizes.
TestDefinition definitionWithBlocks(const std::vector<int>& sizes);

inline constexpr ScreenTransition allModes(LeaveMode m) { return {m, m, m, m, m}; }

struct Harness {
    explicit Harness(TestDefinition d) : definition(std::move(d)), engine(definition, platform) {}
    TestDefinition definition;
    ScriptedPlatform platform;
    Engine engine;

    // Opens the start screen and plays the script to its end.
    void play() {
        engine.start();
        platform.run();
    }
};

// What the countdown's place shows: "Время вышло!" once it is up, else the
// caption of the topmost visible time label ("" when none is).
std::string countdownShown(const ScriptedPlatform& p);

// The screens on display, in the order Form1, Form2, Form3, Form4.
std::vector<ScreenId> onDisplay(const ScriptedPlatform& p);

// Records of one kind, optionally for one screen and control.
std::vector<ScriptedPlatform::Record> recordsOf(const ScriptedPlatform& p,
                                                ScriptedPlatform::Change change,
                                                std::optional<ScreenId> screen = std::nullopt,
                                                std::string_view control = {});

}  // namespace kvod::fixture
