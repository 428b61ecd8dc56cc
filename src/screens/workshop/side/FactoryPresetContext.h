#pragma once

#include "engine/binding/Context.h"

namespace wrenfall {

/// The three slots in which the active workshop's layout can be kept. Every action asks first.
class FactoryPresetContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    enum Action { Reset, Save, Load };
    Q_ENUM(Action)

    BOUND(int, VipRank, 0)
    /// All slots but the first are for VIPs.
    BOUND(bool, Locked, true)
    BOUND(bool, FirstSetupIsSaved, false)
    BOUND(bool, SecondSetupIsSaved, false)
    BOUND(bool, ThirdSetupIsSaved, false)

    // The question: its slot, its `Action` and its text.
    BOUND(bool, PopupActive, false)
    BOUND(int, PresetID, 0)
    BOUND(int, SerialFunction, Reset)
    /// It is about saving into an empty slot.
    BOUND(bool, PresetEmpty, false)
    BOUND(QString, ConfirmationString)

public:
    FactoryPresetContext() { Update(); }

    void Update();

    Q_INVOKABLE void onPopupOpen(int preset, int action);
    /// Carries out what was asked.
    Q_INVOKABLE void ParseSerializibleFunction();
    Q_INVOKABLE void onPopupClose();
    Q_INVOKABLE void OpenVIP();

    void ResetPreset(int preset);
    void SavePreset(int preset);
    void LoadPreset(int preset);

private:
    void RefreshSlots();
};

} // namespace wrenfall
